#include "ShowNow.h"

#include "ControlInternals.h"

#include <QWidget>

void ShowOnScreenNow(TControl* control) {
  QWidget* widget = control != nullptr ? WidgetOf(control) : nullptr;
  // repaint() paints now; the picture's paint cycle has run already.
  if (widget != nullptr && widget->isVisible()) widget->repaint();
}
