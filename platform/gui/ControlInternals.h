#pragma once
// The window core's named operations for the rest of this layer (internal:
// programs never include it; the layer's tests may).
//
// Controls.h is what programs see. The Qt side of a control - its widget,
// the picture it paints into and the paint state - is reached by the bridge
// (ControlWidget.h), the window scroll bars, the caret and the layer's own
// controls only through the calls below, never by writing fields.
//
// It also holds what the window core tells the application above it (the
// hint follows the mouse) and the stack of modal windows that refuses input
// to every other window; the application installs itself and uses the stack.

#include "Controls.h"

#include <optional>

class QImage;
class QWidget;
class TWindowScrollBars;

class ControlInternals {
 public:
  // The Qt widget that shows the control.
  static QWidget* Widget(const TControl& control);
  // Where the client area starts inside the widget (after the frame).
  static TPoint ClientOrigin(const TControl& control);

  // --- painting -------------------------------------------------------------
  // Whether the widget shows a picture the control paints (otherwise a
  // standard widget paints itself).
  static bool PaintsPicture(const TControl& control);
  // Whether the picture waits for a paint cycle.
  static bool NeedsPaint(const TControl& control);
  // A window that becomes visible is painted afresh, whatever was drawn into
  // it while it was hidden.
  static void RepaintWhenShown(TControl& control);
  // Runs the paint cycle from the widget's paint event; the widget shows the
  // picture afterwards, so the cycle asks for no further update. An
  // exception from the painting passes on.
  static void PaintForPaintEvent(TControl& control);
  // The picture the widget shows; null before the first paint.
  static const QImage* Picture(const TControl& control);

  // --- windows --------------------------------------------------------------
  // Our timer identifier behind a Qt timer of the control, if it is one.
  static std::optional<unsigned> TimerId(const TWinControl& control, int qtTimerId);
  // The user resized a top-level window to this client size.
  static void WindowResized(TWinControl& window, int clientWidth, int clientHeight);
  // The control's window scroll bars, made on first need (after its styles
  // were applied).
  static TWindowScrollBars& ScrollBars(TWinControl& control);
};

inline QWidget* WidgetOf(const TControl* control) { return ControlInternals::Widget(*control); }

// The windowed control at the top of the control's parent chain (the form it
// sits on), or null for a windowless control without a parent.
TWinControl* TopWindowOf(const TControl* control);

// What the window core tells the application: the mouse moved over a control
// (null: it left the windows), a button was pressed, a control was hidden or
// is going away. The hint machinery follows these.
class ApplicationHooks {
 public:
  virtual ~ApplicationHooks() = default;
  virtual void MouseOver(TControl* control, TPoint screenPos) = 0;
  virtual void MousePressed() = 0;
  virtual void ControlGone(TControl* control) = 0;
};
// Installs the application's hooks (null: nobody listens).
void SetApplicationHooks(ApplicationHooks* hooks);
ApplicationHooks* InstalledApplicationHooks();

// Modal windows, innermost last. While one is open, input to controls on
// any other window is refused.
void PushModalWindow(TWinControl* window);
void RemoveModalWindow(TWinControl* window);
TWinControl* InnermostModalWindow();
bool InputRefused(const TControl* control);
