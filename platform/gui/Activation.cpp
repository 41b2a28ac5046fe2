#include "Activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

class ActivationOrder : public QObject {
 public:
  void Request(QWidget* window) {
    Forget(window);
    // Every earlier request still waiting is overtaken by this one.
    if (requested_ && requested_ != window && !requested_->isActiveWindow()) overtaken_.push_back(requested_);
    requested_ = window;
    window->activateWindow();
  }

  QWidget* Requested() const { return requested_.data(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::NonClientAreaMouseButtonPress:
        // The user picks this window: whatever comes of it is his choice.
        if (auto* w = qobject_cast<QWidget*>(watched)) Forget(w->window());
        break;
      case QEvent::WindowActivate: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow()) break;
        if (Forget(w) && requested_ && requested_ != w && requested_->isVisible()) {
          requested_->activateWindow();
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  // Removes `window` and every window that no longer exists from the
  // overtaken ones; true when `window` was among them.
  bool Forget(const QWidget* window) {
    std::erase_if(overtaken_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    return std::erase_if(overtaken_, [&](const QPointer<QWidget>& p) { return p.data() == window; }) > 0;
  }

  QPointer<QWidget> requested_;
  std::vector<QPointer<QWidget>> overtaken_;
};

ActivationOrder& Order() {
  static ActivationOrder* order = [] {
    auto* o = new ActivationOrder;
    qApp->installEventFilter(o);
    return o;
  }();
  return *order;
}

}  // namespace

void RequestActivation(QWidget* window) {
  if (window != nullptr) Order().Request(window);
}

QWidget* RequestedActivation() { return Order().Requested(); }
