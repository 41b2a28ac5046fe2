#pragma once
// The Qt side of a control, the bridge (internal to this layer).
//
// Every control's widget derives from BridgeWidget<QtBase>: it turns Qt's
// events into window messages for its control and, where the message is
// passed on to DefaultHandler, lets the Qt base class (QPushButton,
// QLineEdit, ...) do its native part. A plain QWidget base has no native
// part: input stays with the control and is not handed to parent widgets,
// as input to a window went nowhere else.
//
// The bridge reaches its control only through Controls.h and the named
// operations of ControlInternals.h; what it tells the application goes
// through the application's hooks there.

#include "ControlInternals.h"
#include "Controls.h"
#include "EventGuard.h"
#include "QtStartup.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QWidget>

#include <type_traits>

class WidgetBridge {
 public:
  explicit WidgetBridge(TControl* control) : control_(control) {}
  virtual ~WidgetBridge() = default;
  WidgetBridge(const WidgetBridge&) = delete;
  WidgetBridge& operator=(const WidgetBridge&) = delete;

  virtual QWidget* AsWidget() = 0;
  TControl* Control() const { return control_; }
  // The control is going; events are no longer translated.
  void Detach() { control_ = nullptr; }

  // Lets the widget's own class handle the Qt event behind the message
  // being dispatched, once. True when there was such an event.
  bool ForwardPending(TMessage& m);

  static WidgetBridge* Of(QObject* object);

 protected:
  // Our handling of an event; false when the Qt base should have it.
  bool Translate(QEvent* e);
  void PaintBacking();
  virtual bool NativeEvent(QEvent* e) = 0;
  virtual bool HasNativeInput() const = 0;

  TControl* control_;

 private:
  bool TranslateMouse(QEvent* e);
  bool TranslateWheel(QEvent* e);
  bool TranslateKey(QEvent* e);
  void Dispatch(QEvent* e, unsigned msg, WPARAM wp, LPARAM lp);

  QEvent* pending_ = nullptr;
  bool pendingDone_ = false;
  bool forwardOnChar_ = false;
};

template <class Base>
class BridgeWidget : public Base, public WidgetBridge {
 public:
  template <class... Args>
  explicit BridgeWidget(TControl* control, Args&&... args)
      : Base(std::forward<Args>(args)...), WidgetBridge(control) {
    this->setMouseTracking(true);
    this->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  QWidget* AsWidget() override { return this; }

 protected:
  bool event(QEvent* e) override {
    QPointer<QWidget> guard(this);
    if (control_ && Translate(e)) return true;
    if (!guard) return true;
    return Base::event(e);
  }
  void paintEvent(QPaintEvent* e) override {
    if constexpr (std::is_same_v<Base, QWidget>) {
      (void)e;
      PaintBacking();
    } else {
      Base::paintEvent(e);
    }
  }
  bool NativeEvent(QEvent* e) override {
    if constexpr (std::is_same_v<Base, QWidget>) {
      // No native behaviour; an unused wheel turn goes on to the parent.
      if (e->type() == QEvent::Wheel) {
        e->ignore();
        return false;
      }
      e->accept();
      return true;
    } else {
      return Base::event(e);
    }
  }
  bool HasNativeInput() const override { return !std::is_same_v<Base, QWidget>; }
};

using PlainWidget = BridgeWidget<QWidget>;

// A plain widget for a control, top-level when flags say so; starts the Qt
// side first if needed.
QWidget* NewPlainWidget(TControl* control, Qt::WindowFlags flags = {});
