#pragma once
// The game's three windows as the program start creates them, driven by real
// mouse events, with every message box recorded instead of shown.
//
// The test program lies beside the game, so the program folder holds the
// real piece pictures in images/.

#include "BrettGeometrie.h"
#include "FileUtils.h"
#include "QtInput.h"
#include "Registry.h"
#include "Unit1.h"
#include "Unit3.h"
#include "start.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fenstertest {

// Real mouse events on the control's own widget, as the window system
// delivers them to whatever lies under the pointer.
inline void Druecken(TControl* c, int x, int y) {
  SendMouse(c, QEvent::MouseButtonPress, Qt::LeftButton, x, y, Qt::LeftButton);
}
inline void Loslassen(TControl* c, int x, int y) { SendMouse(c, QEvent::MouseButtonRelease, Qt::LeftButton, x, y); }
inline void Bewegen(TControl* c, int x, int y) { SendMouse(c, QEvent::MouseMove, Qt::NoButton, x, y); }
inline void Klicken(TControl* c, int x, int y) {
  Druecken(c, x, y);
  Loslassen(c, x, y);
}

// The settings the tests play with: both sides human, a shallow list.
inline void TestEinstellungenSetzen(TZentralSpielVerwaltungMorbask* v) {
  TMorbaskConfig k;
  k.Standardwerte();
  k.TiefeZuege = 2;
  v->EinstellungenUebernehmen(k);
}

// The settings store in a temporary folder for the lifetime of the object,
// so that no test reads or writes the user's settings.
class TTemporaererSpeicher {
 public:
  TTemporaererSpeicher() { TRegistry::SetStorageFolder(Ordner.path().toStdString()); }
  ~TTemporaererSpeicher() { TRegistry::SetStorageFolder(""); }
  QTemporaryDir Ordner;
};

class TSpielFensterTest : public testing::Test {
 protected:
  // Before the windows: the settings window reads the store when created.
  TTemporaererSpeicher Speicher;

  TSpielFensterTest() {
    Form2 = nullptr;
    Form3 = nullptr;
    Form1 = new TForm1(nullptr);
    Form1->AfterConstruction();
    Form2 = new TForm2(nullptr);
    Form2->AfterConstruction();
    Form3 = new TForm3(nullptr);
    Form3->AfterConstruction();
    if (Form1->Spielverwaltung) TestEinstellungenSetzen(Form1->Spielverwaltung);
  }
  ~TSpielFensterTest() override {
    // A test that failed inside a modal window must not leave it running.
    for (TForm* f : {static_cast<TForm*>(Form3), static_cast<TForm*>(Form2)})
      if (f && f->Modal()) f->SetModalResult(mrCancel);
    TObject::Free(Form3);
    TObject::Free(Form2);
    TObject::Free(Form1);
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
  }

  // The first showing of the main window, as the message loop brings it.
  // When the settings window opens modally, imAssistenten runs inside it and
  // then it is closed.
  void Zeigen(bool gespeichert, const std::function<void()>& imAssistenten = {}) {
    Form2->EinstellungenGeladen = gespeichert;
    QTimer waechter;
    waechter.setInterval(10);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
      if (!Form2->Modal()) return;
      ++AssistentGezeigt;
      if (imAssistenten) imAssistenten();
      Form2->SetModalResult(mrOk);
    });
    waechter.start();
    Form1->Show();
    waechter.stop();
    ASSERT_TRUE(WaitFor([] { return WidgetOf(Form1)->isActiveWindow(); }));
  }

  // Shows the window modally, runs darin once inside it, and closes it
  // when darin left it open.
  static void ImModal(TForm* f, const std::function<void()>& darin) {
    bool gelaufen = false;
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
      if (!f->Modal() || gelaufen) return;
      gelaufen = true;
      darin();
      if (f->Modal()) f->SetModalResult(mrOk);
    });
    waechter.start();
    f->ShowModal();
    waechter.stop();
    EXPECT_TRUE(gelaufen);
  }

  // A move by real presses on the two fields' centres.
  static void Ziehen(int x1, int y1, int x2, int y2) {
    const TBrettGeometrie g = TBrettGeometrie::Berechnen(Form1->spielbox->Width(), Form1->spielbox->Height());
    const TPoint a = g.Mitte(x1, y1), b = g.Mitte(x2, y2);
    Klicken(Form1->spielbox, a.x, a.y);
    Klicken(Form1->spielbox, b.x, b.y);
  }

  static std::vector<AnsiString> Zeilen(TListBox* liste) { return liste->Items()->Lines(); }

  MessageRecorder Meldungen;
  int AssistentGezeigt = 0;
};

}  // namespace fenstertest
