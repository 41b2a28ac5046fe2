#pragma once
// Device contexts: the old graphics interface's way of drawing, for controls
// that paint off-screen and copy the picture to their window in one step.
//
// A device context (HDC) draws through a canvas of its own (Graphics.h), so
// the pixel conventions are the canvas' ones. It holds one selected pen,
// brush, font and - for a memory context - bitmap, the text colour, the
// background colour and the background mode:
//   - GetDC(control) draws on the control's client area (its picture, as its
//     Canvas does, but with its own drawing state); ReleaseDC ends it. A
//     window context serves one drawing pass: release it before the control
//     changes its size.
//   - CreateCompatibleDC makes a memory context; selecting a bitmap made by
//     CreateCompatibleBitmap gives it a picture to draw on. A new bitmap is
//     black.
//   - A new context has a black one-pixel solid pen, a white solid brush,
//     the default font, black text, a white background and the opaque mode.
//   - TextOut and DrawText draw in the text colour; in the opaque mode the
//     text cells are first filled with the background colour, in the
//     transparent mode (SetBkMode(dc, TRANSPARENT)) they are not. DrawText
//     takes the DT_ flags of Graphics.h; without DT_NOPREFIX "&x" underlines
//     x and "&&" shows one ampersand.
//   - Rectangle draws the outline with the pen and fills with the brush;
//     FillRect fills with the brush it is given; MoveToEx/LineTo draw with the
//     pen and leave the end pixel out.
//   - BitBlt copies pixels (SRCCOPY) from one context to another.
//
// SelectObject answers the object of the same kind that was selected before,
// so that it can be selected back. An object must not be deleted while it is
// selected: DeleteObject then answers false and leaves it. Pens, brushes,
// fonts and bitmaps made here are deleted with DeleteObject, memory contexts
// with DeleteDC; the objects a context starts with belong to the system.
//
// Colours are colour words (COLORREF = TColor); system colours are resolved.

#include "Controls.h"
#include "Graphics.h"

#include <cstdint>
#include <memory>

class QImage;

using COLORREF = TColor;

// The objects behind the handles; code outside this layer only passes the
// handles around.
struct TGdiObject {
  enum TKind { Pen, Brush, Font, Bitmap };
  explicit TGdiObject(TKind kind, bool stock = false) : kind(kind), stock(stock) {}
  virtual ~TGdiObject() = default;
  TKind kind;
  bool stock;         // belongs to the system, never deleted
  int selections = 0;  // contexts it is selected into
};

struct TGdiPen : TGdiObject {
  TGdiPen(int style, int width, COLORREF color, bool stock = false)
      : TGdiObject(Pen, stock), style(style), width(width), color(color) {}
  int style;
  int width;
  COLORREF color;
};

struct TGdiBrush : TGdiObject {
  explicit TGdiBrush(COLORREF color, bool stock = false) : TGdiObject(Brush, stock), color(color) {}
  COLORREF color;
};

struct TGdiFont : TGdiObject {
  explicit TGdiFont(bool stock = false) : TGdiObject(Font, stock) {}
  TFont font;
};

struct TGdiBitmap : TGdiObject {
  TGdiBitmap(int width, int height, bool stock = false);  // black
  ~TGdiBitmap() override;
  std::unique_ptr<QImage> image;
};

struct TDeviceContext;
using HGDIOBJ = TGdiObject*;
using HPEN = TGdiPen*;
using HBRUSH = TGdiBrush*;
using HFONT = TGdiFont*;
using HBITMAP = TGdiBitmap*;
using HDC = TDeviceContext*;

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
constexpr std::uint32_t SRCCOPY = 0x00CC0020u;
constexpr COLORREF CLR_INVALID = static_cast<COLORREF>(0xFFFFFFFFu);

// The client area of a control that paints itself (a TCustomControl or a
// form); null for any other control.
HDC GetDC(TWinControl* control);
int ReleaseDC(TWinControl* control, HDC dc);

// A memory context; `like` may be null.
HDC CreateCompatibleDC(HDC like);
bool DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC like, int width, int height);

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// A font object with the face, height and style of a canvas font (its colour
// plays no part: text is drawn in the context's text colour).
HFONT CreateFontFrom(const TFont& font);

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);

int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);

bool MoveToEx(HDC dc, int x, int y, TPoint* previous);
bool LineTo(HDC dc, int x, int y);
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const TRect* rect, HBRUSH brush);
bool TextOut(HDC dc, int x, int y, const AnsiString& text);
// Returns the height of the text drawn; with DT_CALCRECT `rect` receives the
// size needed and nothing is drawn.
int DrawText(HDC dc, const AnsiString& text, TRect* rect, unsigned format);
bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop);
// CLR_INVALID outside the picture.
COLORREF GetPixel(HDC dc, int x, int y);
