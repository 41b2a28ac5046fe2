// The window asked for last becomes the active one, also when the window
// system carries out an earlier request only later: a window asked for
// before it was shown becomes active only when it is mapped (here, on the
// offscreen platform, when it is shown). A window the user clicks into keeps
// the activation.

#include "Activation.h"
#include "QtInput.h"

#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowActivation : public testing::Test {
 protected:
  WindowActivation() {
    editor->setGeometry(100, 100, 300, 200);
    popup->setGeometry(150, 150, 120, 80);
    editor->show();
    RequestActivation(editor.get());
    EXPECT_TRUE(WaitFor([this] { return editor->isActiveWindow(); }));
  }

  // The popup is asked for before it can become active, then the editor's
  // window at once, as the popup does when it opens.
  void PopupOvertaken() {
    RequestActivation(popup.get());
    RequestActivation(editor.get());
  }
  // Waits a little longer for anything still to come.
  static void Settle() { QTest::qWait(50); }

  std::unique_ptr<QWidget> editor = std::make_unique<QWidget>();
  std::unique_ptr<QWidget> popup = std::make_unique<QWidget>();
};

TEST_F(WindowActivation, AnOvertakenRequestCarriedOutLateHandsTheActivationBack) {
  PopupOvertaken();
  popup->show();
  EXPECT_TRUE(WaitFor([this] { return editor->isActiveWindow(); }));
  Settle();
  EXPECT_TRUE(editor->isActiveWindow());
  EXPECT_FALSE(popup->isActiveWindow());
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(RequestedActivation(), editor.get());

  // Handed back once: the popup asked for again becomes active and stays.
  RequestActivation(popup.get());
  EXPECT_TRUE(WaitFor([this] { return popup->isActiveWindow(); }));
  Settle();
  EXPECT_TRUE(popup->isActiveWindow());
}

TEST_F(WindowActivation, AWindowTheUserClicksIntoKeepsTheActivation) {
  PopupOvertaken();
  QTest::mousePress(popup.get(), Qt::LeftButton, {}, QPoint(10, 10));
  popup->show();
  EXPECT_TRUE(WaitFor([this] { return popup->isActiveWindow(); }));
  Settle();
  EXPECT_TRUE(popup->isActiveWindow());
  QTest::mouseRelease(popup.get(), Qt::LeftButton, {}, QPoint(10, 10));
}

}  // namespace
