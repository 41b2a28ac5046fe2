// The form style (always on top) and the form's close command: the window
// flags they add, and the guard that keeps the window system from closing a
// form whose close command is disabled.

#include "Forms.h"

#include "ControlWidget.h"

#include <QEvent>

namespace {

class CloseGuard : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    WidgetBridge* bridge = WidgetBridge::Of(watched);
    auto* form = bridge ? dynamic_cast<TForm*>(bridge->Control()) : nullptr;
    if (!form || form->CloseCommandEnabled()) return false;
    // Only the program closes this form (TForm::Close does not come here).
    event->ignore();
    return true;
  }
};

CloseGuard* Guard() {
  static CloseGuard* guard = new CloseGuard;
  return guard;
}

}  // namespace

unsigned TForm::ExtraWindowFlags() const {
  Qt::WindowFlags flags;
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // A title and a system menu, but no close button.
  if (!closeCommandEnabled_) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  return static_cast<unsigned>(flags.toInt());
}

void TForm::ApplyWindowFlags(unsigned flags) {
  QWidget* w = WidgetOf(this);
  const bool shown = w->isVisible();
  w->setWindowFlags(Qt::WindowFlags::fromInt(static_cast<int>(flags)));
  if (shown) w->show();
}

void TForm::SetFormStyle(TFormStyle style) {
  if (formStyle_ == style) return;
  formStyle_ = style;
  SetBorderStyle(BorderStyle());
}

void TForm::SetCloseCommandEnabled(bool enabled) {
  if (closeCommandEnabled_ == enabled) return;
  closeCommandEnabled_ = enabled;
  WidgetOf(this)->removeEventFilter(Guard());
  if (!enabled) WidgetOf(this)->installEventFilter(Guard());
  SetBorderStyle(BorderStyle());
}
