#pragma once
// Conversions between the program's values and Qt's (internal to this
// layer). This is the one place where Windows-1252 text meets Qt's UTF-16.

#include "AnsiString.h"
#include "Colors.h"
#include "Types.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

QString ToQString(const AnsiString& text);
AnsiString FromQString(const QString& text);

// The RGB value of a colour word (system colours resolved), as Qt's 0xAARRGGBB
// with full alpha. clNone, which has no RGB value, gives its low 24 bits.
QRgb ToQRgb(TColor color);
inline QColor ToQColor(TColor color) { return QColor::fromRgb(ToQRgb(color)); }
inline TColor FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
inline TRect FromQRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
inline QPoint ToQPoint(const TPoint& p) { return QPoint(p.x, p.y); }
inline TPoint FromQPoint(const QPoint& p) { return Point(p.x(), p.y()); }
