#pragma once
// A fixture that opens the machine's window as the program does and drives
// it as a user would: digits typed into the spin edits, mouse clicks on the
// buttons, every message box recorded instead of shown.

#include "AutomatTestHilfen.h"
#include "QtInput.h"
#include "Unit1.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>

class FensterTest : public testing::Test {
 protected:
  FensterTest() {
    Form1 = new TForm1(nullptr);
    Form1->AfterConstruction();  // OnCreate, as creating the form at start does
    Form1->Show();
    // Focus changes reach the controls only once the window is active.
    EXPECT_TRUE(WaitFor([] { return WidgetOf(Form1)->isActiveWindow(); }));
  }
  ~FensterTest() override {
    TObject::Free(Form1);
    Form1 = nullptr;
  }

  // Clicks into the spin edit and replaces its text by typed keys; the
  // focus stays in it until a button is clicked.
  static void Eintippen(TSpinEdit* spin, const AnsiString& text) {
    QTest::mouseClick(WidgetOf(spin), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(spin->Focused());
    spin->SetText("");
    for (char c : text) SendKey(spin, Qt::Key_0 + (c - '0'), QString(QChar(c)));
    ASSERT_EQ(spin->Text(), text);
  }
  // A click as the window system delivers it, so that the button takes
  // the focus from the spin edit first, as a real mouse click does.
  static void Klicken(TButton* button) { QTest::mouseClick(WidgetOf(button), Qt::LeftButton, {}, QPoint(10, 10)); }

  // One of the three actions with a number: type it, click the button.
  static void Bestellen(int preis) {
    Eintippen(Form1->SpinEdit3, IntToStr(preis));
    Klicken(Form1->Button3);
  }
  static void Muenze(int typ) {
    Eintippen(Form1->SpinEdit1, IntToStr(typ));
    Klicken(Form1->Button2);
  }
  static void Schein(int typ) {
    Eintippen(Form1->SpinEdit2, IntToStr(typ));
    Klicken(Form1->Button4);
  }

  // Coins, banknotes and total of one type as the grid shows them.
  static std::array<AnsiString, 3> Zeile(int typ) {
    return {Form1->StringGrid1->Cells(1, typ), Form1->StringGrid1->Cells(2, typ), Form1->StringGrid1->Cells(3, typ)};
  }
  static std::array<AnsiString, 3> Zeile(const char* muenzen, const char* scheine, const char* insgesamt) {
    return {muenzen, scheine, insgesamt};
  }

  TMeldungsRecorder Meldungen;
};
