// The settings wizard against a temporary settings store: the first start,
// a round trip of all ten values, damaged stored values, the live brightness
// on the pixels of both windows, the summary page, the depth fields with
// their arrows and bounds, and a store that cannot be written.

#include "FensterTestHilfen.h"

#include "EinstellungsSpeicher.h"
#include "Helligkeit.h"
#include "QtConvert.h"

#include <QFile>
#include <QSettings>

#include <climits>
#include <optional>

using namespace fenstertest;

namespace {

class SettingsWizard : public TSpielFensterTest {
 protected:
  QString Datei() const { return Speicher.Ordner.path() + "/Quillmoor/Morbask.conf"; }

  // A stored value: a whole number, a text, or nothing to remove it.
  struct TWert {
    std::optional<int> Zahl;
    const char* Text = nullptr;
  };

  static void Schreiben(const char* name, int wert) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(EinstellungsSchluessel, true));
    reg.WriteInteger(name, wert);
  }
  // A whole stored set that differs from the defaults: brightness 300,
  // depths 2 and 7, white human against the computer.
  static void AlleSchreiben() {
    for (auto [name, wert] : std::initializer_list<std::pair<const char*, int>>{
             {wertname::Helligkeit, 300},
             {wertname::AlleZuegeAnzeigen, 0},
             {wertname::ErreichbareFelder, 1},
             {wertname::Echtzeit, 1},
             {wertname::WeissGewinnt, 0},
             {wertname::TiefeZuege, 2},
             {wertname::TiefeKI, 7},
             {wertname::HighPriority, 1},
             {wertname::WeissMenschlich, 1},
             {wertname::SchwarzMenschlich, 0}})
      Schreiben(name, wert);
  }
  void Setzen(const char* name, const TWert& w) {
    if (w.Zahl) return Schreiben(name, *w.Zahl);
    QSettings s(Datei(), QSettings::IniFormat);
    if (w.Text)
      s.setValue(ToQString(name), QString::fromUtf8(w.Text));
    else
      s.remove(ToQString(name));
    s.sync();
  }
  static std::optional<int> Gespeichert(const char* name) {
    TRegistry reg;
    if (!reg.OpenKey(EinstellungsSchluessel, false) || !reg.ValueExists(name)) return std::nullopt;
    return reg.ReadInteger(name);
  }

  // The settings window as the program start creates it, after the store
  // was prepared.
  static void NeuErstellen() {
    TObject::Free(Form2);
    Form2 = new TForm2(nullptr);
    Form2->AfterConstruction();
  }

  static TCCVirtualScrollBar* Helligkeit() { return Form2->CCScrollBar1->ScrollBarInformationen(); }
  static void Seite(int i) { Form2->TabSet1->SetTabIndex(i); }
  static void Bestaetigen() { Klicken(Form2->CCButton1, 20, 12); }
  static void Tippen(TControl* c, char z) { SendKey(c, Qt::Key_A + (z - 'a'), QString(QChar(z))); }

  // Pixels of one colour in a control's picture.
  template <class C>
  static int Anzahl(C* c, TColor farbe, TRect r = {0, 0, 0, 0}) {
    if (r.Right == 0) r = {0, 0, c->Width(), c->Height()};
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += c->Canvas()->Pixel(x, y) == farbe;
    return n;
  }
};

TEST_F(SettingsWizard, FirstStartShowsTheDefaultsOnTheHelpPageAndStoresNothing) {
  EXPECT_FALSE(Form2->EinstellungenGeladen);
  EXPECT_EQ(Form2->TabSet1->TabIndex(), 0);
  EXPECT_TRUE(Form2->tab0->Visible());
  for (TCCPanel* p : {Form2->tab1, Form2->tab2, Form2->tab3, Form2->tab4, Form2->tab5}) EXPECT_FALSE(p->Visible());
  EXPECT_FALSE(Form2->zurueck->Enabled());
  EXPECT_TRUE(Form2->weiter->Enabled());
  EXPECT_FALSE(Form2->CCButton4->Enabled());
  EXPECT_FALSE(Form2->CloseCommandEnabled());

  EXPECT_EQ(Helligkeit()->Position(), 277);
  EXPECT_TRUE(Form2->CheckBox1->Checked());
  EXPECT_FALSE(Form2->ErreichbareFelder->Checked());
  EXPECT_FALSE(Form2->CheckBox3->Checked());
  EXPECT_TRUE(Form2->RadioButton3->Checked());
  EXPECT_FALSE(Form2->RadioButton4->Checked());
  EXPECT_EQ(Form2->tiefeZuege->Text(), "4");
  EXPECT_EQ(Form2->tiefeKI->Text(), "5");
  EXPECT_FALSE(Form2->CheckBox4->Checked());
  EXPECT_TRUE(Form2->WhitehumanPlayer->Checked());
  EXPECT_TRUE(Form2->BlackHumanPlayer->Checked());
  EXPECT_FALSE(Form2->WhiteComputerPlayer->Checked());

  Zeigen(false);
  EXPECT_EQ(AssistentGezeigt, 1);
  EXPECT_TRUE(Meldungen.texts.empty());
  EXPECT_FALSE(QFile::exists(Datei()));
  EXPECT_EQ(Form2->Memo1->Lines()->Count(), 11);
  EXPECT_EQ(Form2->Memo1->Lines()->Strings(1), "Buttons \"weiter\" und \"vor \" erreichen kann");
}

TEST_F(SettingsWizard, AllTenValuesGoIntoTheStoreAndComeBack) {
  Zeigen(true);
  ImModal(Form2, [&] {
    Helligkeit()->SetPosition(300);
    Form2->CheckBox1->SetChecked(false);
    Form2->ErreichbareFelder->SetChecked(true);
    Form2->CheckBox3->SetChecked(true);
    Form2->RadioButton4->SetChecked(true);
    Form2->WhiteComputerPlayer->SetChecked(true);
    Form2->BlackComputerPlayer->SetChecked(true);
    Form2->tiefeZuege->SetText("2");
    Form2->tiefeKI->SetText("7");
    Form2->CheckBox4->SetChecked(true);
    Seite(5);
    Bestaetigen();
    EXPECT_FALSE(Form2->Modal() && Form2->ModalResult() == mrNone);
  });
  EXPECT_TRUE(Meldungen.texts.empty());
  const std::pair<const char*, int> erwartet[] = {
      {wertname::Helligkeit, 300},      {wertname::AlleZuegeAnzeigen, 0}, {wertname::ErreichbareFelder, 1},
      {wertname::Echtzeit, 1},          {wertname::WeissGewinnt, 0},      {wertname::TiefeZuege, 2},
      {wertname::TiefeKI, 7},           {wertname::HighPriority, 1},      {wertname::WeissMenschlich, 0},
      {wertname::SchwarzMenschlich, 0},
  };
  for (auto [name, wert] : erwartet) EXPECT_EQ(Gespeichert(name), wert) << name;
  const TMorbaskConfig& spiel = Form1->Spielverwaltung->Config;
  EXPECT_EQ(spiel.TiefeKI, 7);
  EXPECT_FALSE(spiel.WeissMenschlich);

  // The next start reads them back into the controls and the game.
  TestEinstellungenSetzen(Form1->Spielverwaltung);
  NeuErstellen();
  EXPECT_TRUE(Form2->EinstellungenGeladen);
  EXPECT_TRUE(Form2->CCButton4->Enabled());
  EXPECT_EQ(Helligkeit()->Position(), 300);
  EXPECT_FALSE(Form2->CheckBox1->Checked());
  EXPECT_TRUE(Form2->ErreichbareFelder->Checked());
  EXPECT_TRUE(Form2->CheckBox3->Checked());
  EXPECT_TRUE(Form2->Echtzeit);
  EXPECT_TRUE(Form2->RadioButton4->Checked());
  EXPECT_EQ(Form2->tiefeZuege->Text(), "2");
  EXPECT_EQ(Form2->tiefeKI->Text(), "7");
  EXPECT_TRUE(Form2->CheckBox4->Checked());
  EXPECT_TRUE(Form2->WhiteComputerPlayer->Checked());
  EXPECT_TRUE(Form2->BlackComputerPlayer->Checked());
  EXPECT_EQ(spiel.TiefeKI, 7);
  EXPECT_EQ(spiel.Helligkeit, 300);
  EXPECT_FALSE(Form1->mogzug->Visible());
  EXPECT_EQ(Form1->Splitter1->ResizeStyle(), rsUpdate);
}

TEST_F(SettingsWizard, ADamagedValueKeepsItsDefaultTheOthersAreReadAndNothingIsStoredBeforeConfirming) {
  const struct {
    const char* was;
    const char* name;
    TWert wert;
    bool ersetzt;
    int helligkeit;
    const char* tiefeKI;
  } faelle[] = {
      {"missing value", wertname::HighPriority, {}, true, 300, "7"},
      {"text instead of a number", wertname::Helligkeit, {std::nullopt, "hell"}, true, 277, "7"},
      {"brightness 70000", wertname::Helligkeit, {70000}, true, 277, "7"},
      {"brightness -5", wertname::Helligkeit, {-5}, true, 277, "7"},
      {"depth 0", wertname::TiefeKI, {0}, false, 300, "0"},
      {"depth -1", wertname::TiefeKI, {-1}, false, 300, "-1"},
      {"huge depth", wertname::TiefeKI, {2000000000}, true, 300, "5"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    AlleSchreiben();
    Setzen(f.name, f.wert);
    QFile datei(Datei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    NeuErstellen();
    EXPECT_EQ(Form2->EinstellungenGeladen, !f.ersetzt);
    EXPECT_EQ(Helligkeit()->Position(), f.helligkeit);
    EXPECT_EQ(Form2->tiefeKI->Text(), f.tiefeKI);
    EXPECT_EQ(Form2->tiefeZuege->Text(), "2");
    EXPECT_TRUE(Form2->RadioButton4->Checked());
    EXPECT_TRUE(Form2->BlackComputerPlayer->Checked());
    EXPECT_EQ(Form2->CheckBox4->Checked(), AnsiString(f.name) != wertname::HighPriority);
    // The game plays with the repaired settings at once.
    EXPECT_EQ(Form1->Spielverwaltung->Config.Helligkeit, f.helligkeit);
    EXPECT_EQ(IntToStr(Form1->Spielverwaltung->Config.TiefeKI), f.tiefeKI);

    // The showing at the start names the replaced value once.
    Meldungen.texts.clear();
    ImModal(Form2, [] {});
    if (f.ersetzt) {
      ASSERT_EQ(Meldungen.texts.size(), 1u);
      EXPECT_NE(Meldungen.texts[0].find(f.name), AnsiString::npos) << Meldungen.texts[0];
      EXPECT_NE(Meldungen.texts[0].find("beschädigt"), AnsiString::npos);
    } else {
      EXPECT_TRUE(Meldungen.texts.empty());
    }
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    datei.close();
  }
}

TEST_F(SettingsWizard, TheBrightnessRecoloursBothWindowsAtOnce) {
  Zeigen(true);
  Seite(1);
  const struct {
    int position;
    TColor flaeche, text;
  } faelle[] = {
      {254, RGB(128, 64, 0), RGB(128, 128, 128)},
      {0, RGB(1, 1, 0), RGB(255, 255, 255)},
      {512, RGB(255, 255, 255), RGB(0, 0, 0)},
      {277, RGB(139, 81, 23), RGB(117, 117, 117)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.position);
    Helligkeit()->SetPosition(f.position);
    EXPECT_EQ(Form2->Label13->Caption(), IntToStr(f.position));
    // The surfaces: the wizard's page and the main window's top bar, where
    // nothing lies on them.
    EXPECT_EQ(Form2->tab1->Canvas()->Pixel(300, 200), f.flaeche);
    EXPECT_EQ(Form1->panel3->Canvas()->Pixel(Form1->panel3->Width() - 40, 13), f.flaeche);
    EXPECT_EQ(Form2->Color(), f.flaeche);
    // The texts: a button caption in the wizard, the menu button's caption
    // in the main window.
    EXPECT_GT(Anzahl(Form2->weiter, f.text, {4, 4, 68, 20}), 10);
    EXPECT_GT(Anzahl(Form1->CCPanel2, f.text, {2, 2, 34, 16}), 10);
    EXPECT_EQ(Form1->Font()->Color(), f.text);
    EXPECT_EQ(Form1->Spielverwaltung->Config.Helligkeit, f.position);
  }
}

TEST_F(SettingsWizard, TheSummaryStrikesOutTheOldBrightnessAndShowsTheNewInBoldRed) {
  Zeigen(true);
  ASSERT_EQ(Form2->Konfig->Helligkeit, 277);
  Helligkeit()->SetPosition(300);
  Seite(5);
  TListBox* liste = Form2->ListBox1;
  ASSERT_EQ(liste->Items()->Count(), 14);
  EXPECT_EQ(liste->Items()->Strings(1), "Helligkeit: |277|300");
  EXPECT_EQ(liste->Items()->Strings(2), "Alle möglichen Züge für eine Stellung anzeigen: |ja|ja");
  liste->Repaint();

  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{});
  const int name = c->TextWidth("Helligkeit: "), beide = c->TextWidth("Helligkeit: 277");
  const int oben = 13, unten = 26;
  // The name in red, the old value in gray, the new one in red again.
  EXPECT_GT(Anzahl(liste, clRed, {10, oben, 10 + name, unten}), 10);
  EXPECT_EQ(Anzahl(liste, clGray, {10, oben, 10 + name, unten}), 0);
  EXPECT_GT(Anzahl(liste, clGray, {10 + name, oben, 10 + beide, unten}), 10);
  EXPECT_EQ(Anzahl(liste, clRed, {10 + name, oben, 10 + beide, unten}), 0);
  // Struck out: one gray row runs through the whole old value.
  int laengste = 0;
  for (int y = oben; y < unten; ++y) {
    int lauf = 0;
    for (int x = 10 + name; x < 10 + beide; ++x) {
      lauf = c->Pixel(x, y) == clGray ? lauf + 1 : 0;
      laengste = std::max(laengste, lauf);
    }
  }
  EXPECT_GE(laengste, beide - name - 2);
  // Bold: more ink than the same digits in the normal style, drawn for
  // comparison where the heading line leaves room.
  const int neu = Anzahl(liste, clRed, {13 + beide, oben, liste->Width(), unten});
  c->Font()->SetColor(clRed);
  c->Font()->SetStyle(TFontStyles{});
  c->Brush()->SetStyle(bsClear);
  c->TextOut(300, 0, "300");
  const int normal = Anzahl(liste, clRed, {300, 0, liste->Width(), 13});
  EXPECT_GT(normal, 10);
  EXPECT_GT(neu, normal + normal / 5);
  // An unchanged line is one text in the list's text colour, without red.
  EXPECT_EQ(Anzahl(liste, clRed, {0, 26, liste->Width(), 39}), 0);
}

TEST_F(SettingsWizard, PagesFollowTheButtonsAndAltF4LeadsToTheClosingPage) {
  Zeigen(true);
  ImModal(Form2, [&] {
    Seite(0);
    for (int i = 1; i <= 5; ++i) {
      Klicken(Form2->weiter, 20, 12);
      EXPECT_EQ(Form2->TabSet1->TabIndex(), i);
    }
    EXPECT_FALSE(Form2->weiter->Enabled());
    EXPECT_TRUE(Form2->zurueck->Enabled());
    Klicken(Form2->zurueck, 20, 12);
    EXPECT_TRUE(Form2->tab4->Visible());
    EXPECT_FALSE(Form2->tab5->Visible());
    Seite(1);
    SendKey(Form2->tiefeKI, Qt::Key_F4, QString(), Qt::AltModifier);
    EXPECT_EQ(Form2->TabSet1->TabIndex(), 5);
    EXPECT_TRUE(Form2->tab5->Visible());
    EXPECT_TRUE(Form2->Modal());
    EXPECT_EQ(Form2->ModalResult(), mrNone);
  });
}

TEST_F(SettingsWizard, ADepthFieldTakesOnlyDigitsAndABadOneChangesNothing) {
  Zeigen(true);
  ImModal(Form2, [&] {
    Seite(4);
    Form2->tiefeKI->SetFocus();
    Tippen(Form2->tiefeKI, 'a');
    EXPECT_EQ(Form2->tiefeKI->Text(), "5");
    SendKey(Form2->tiefeKI, Qt::Key_3, "3");
    EXPECT_EQ(Form2->tiefeKI->Text().size(), 2u);

    // The brightness was changed first; an empty depth field leaves it out
    // of the settings as well.
    Helligkeit()->SetPosition(300);
    Form2->tiefeZuege->SetText("3");
    Form2->tiefeKI->SetText("");
    Seite(5);
    Bestaetigen();
    ASSERT_EQ(Meldungen.texts.size(), 1u);
    EXPECT_TRUE(Form2->Modal());
    EXPECT_EQ(Form2->ModalResult(), mrNone);
    EXPECT_EQ(Form2->Konfig->Helligkeit, 277);
    EXPECT_EQ(Form2->Konfig->TiefeZuege, 4);

    // A depth beyond the bound is refused with the field's name.
    Form2->tiefeKI->SetText(IntToStr(GroessteSuchtiefe + 1));
    Bestaetigen();
    ASSERT_EQ(Meldungen.texts.size(), 2u);
    EXPECT_NE(Meldungen.texts[1].find("Untersuchte Tiefe beim Fahren des Computergegners"), AnsiString::npos)
        << Meldungen.texts[1];
    EXPECT_NE(Meldungen.texts[1].find("höchstens 10"), AnsiString::npos);
    EXPECT_EQ(Form2->ModalResult(), mrNone);
    EXPECT_EQ(Form2->Konfig->Helligkeit, 277);
    // "letzten Einstellungen" brings back the settings as they were.
    Form2->CCButton4->SetEnabled(true);
    Klicken(Form2->CCButton4, 20, 12);
    EXPECT_EQ(Helligkeit()->Position(), 277);
    EXPECT_EQ(Form2->tiefeKI->Text(), "5");
    EXPECT_EQ(Form2->tiefeZuege->Text(), "4");
  });
  EXPECT_FALSE(QFile::exists(Datei()));
}

TEST_F(SettingsWizard, TheDefaultsReplaceTheLastSettingsUntilConfirmedOrReadAgain) {
  AlleSchreiben();
  NeuErstellen();
  ASSERT_TRUE(Form2->EinstellungenGeladen);
  Zeigen(true);
  ImModal(Form2, [&] {
    ASSERT_EQ(Helligkeit()->Position(), 300);
    Seite(5);
    Klicken(Form2->CCButton2, 20, 12);
    EXPECT_EQ(Helligkeit()->Position(), 277);
    EXPECT_EQ(Form2->tiefeZuege->Text(), "4");
    EXPECT_EQ(Form2->tiefeKI->Text(), "5");
    // The defaults were taken into the working settings, so "letzten
    // Einstellungen" now shows them too, not what the store holds.
    Helligkeit()->SetPosition(350);
    Klicken(Form2->CCButton4, 20, 12);
    EXPECT_EQ(Helligkeit()->Position(), 277);
    EXPECT_EQ(Form2->tiefeZuege->Text(), "4");
    EXPECT_EQ(Form2->tiefeKI->Text(), "5");
  });
  // Closed without confirming: the store still holds the stored values, and
  // the next start reads them.
  EXPECT_EQ(Gespeichert(wertname::Helligkeit), 300);
  EXPECT_EQ(Gespeichert(wertname::TiefeKI), 7);
  NeuErstellen();
  EXPECT_EQ(Helligkeit()->Position(), 300);
  EXPECT_EQ(Form2->tiefeKI->Text(), "7");
}

TEST_F(SettingsWizard, TheArrowsStopAtTheBoundsWithoutOverflow) {
  const struct {
    const char* was;
    TCCEdit* TForm2::*feld;
    TCCButton* TForm2::*knopf;
    const char* vorher;
    const char* nachher;
  } faelle[] = {
      {"up below the bound", &TForm2::tiefeZuege, &TForm2::CCButton5, "9", "10"},
      {"up at the bound", &TForm2::tiefeZuege, &TForm2::CCButton5, "10", "10"},
      {"up above the bound", &TForm2::tiefeKI, &TForm2::CCButton8, "99", "10"},
      {"up at the bound", &TForm2::tiefeKI, &TForm2::CCButton8, "10", "10"},
      {"down from 0", &TForm2::tiefeZuege, &TForm2::CCButton6, "0", "-1"},
      {"down above the bound", &TForm2::tiefeKI, &TForm2::CCButton7, "99", "10"},
      {"down at the smallest number", &TForm2::tiefeKI, &TForm2::CCButton7, "-2147483648", "-2147483648"},
      {"up from the smallest number", &TForm2::tiefeZuege, &TForm2::CCButton5, "-2147483648", "-2147483647"},
  };
  Zeigen(true);
  Seite(4);
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.was) + " " + f.vorher);
    (Form2->*f.feld)->SetText(f.vorher);
    Klicken(Form2->*f.knopf, 7, 5);
    EXPECT_EQ((Form2->*f.feld)->Text(), f.nachher);
  }
  EXPECT_TRUE(Meldungen.texts.empty());
  Form2->tiefeKI->SetText("");
  Klicken(Form2->CCButton8, 7, 5);
  EXPECT_EQ(Meldungen.texts.size(), 1u);
  EXPECT_EQ(Form2->tiefeKI->Text(), "");
}

TEST_F(SettingsWizard, AFailedWriteIsToldAndTheConfirmedSettingsStayInEffect) {
  Zeigen(true);
  // The store's folder lies under a plain file: nothing can be created.
  QFile sperre(Speicher.Ordner.path() + "/datei");
  ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
  sperre.close();
  TRegistry::SetStorageFolder((Speicher.Ordner.path() + "/datei/unten").toStdString());
  ImModal(Form2, [&] {
    Form2->tiefeKI->SetText("3");
    Helligkeit()->SetPosition(300);
    Bestaetigen();
  });
  ASSERT_EQ(Meldungen.texts.size(), 1u);
  EXPECT_NE(Meldungen.texts[0].find("nicht gespeichert"), AnsiString::npos) << Meldungen.texts[0];
  EXPECT_EQ(Form1->Spielverwaltung->Config.TiefeKI, 3);

  // The next showing keeps them instead of going back to the defaults.
  ImModal(Form2, [] {});
  EXPECT_EQ(Form1->Spielverwaltung->Config.TiefeKI, 3);
  EXPECT_EQ(Form2->tiefeKI->Text(), "3");
  EXPECT_EQ(Helligkeit()->Position(), 300);
  EXPECT_TRUE(Form2->CCButton4->Enabled());
}

TEST_F(SettingsWizard, TheListTheSplittersAndThePriorityFollowTheirBoxesAtOnce) {
  Zeigen(true);
  Form2->CheckBox1->SetChecked(false);
  EXPECT_FALSE(Form1->mogzug->Visible());
  EXPECT_FALSE(Form1->Splitter1->Visible());
  EXPECT_FALSE(Form1->CCPanel3->Visible());
  Form2->CheckBox1->SetChecked(true);
  EXPECT_TRUE(Form1->mogzug->Visible());
  Form2->CheckBox3->SetChecked(true);
  EXPECT_EQ(Form1->Splitter1->ResizeStyle(), rsUpdate);
  EXPECT_EQ(Form1->Splitter2->ResizeStyle(), rsUpdate);
  Form2->CheckBox3->SetChecked(false);
  EXPECT_EQ(Form1->Splitter2->ResizeStyle(), rsPattern);
  Form2->CheckBox4->SetChecked(true);
  EXPECT_TRUE(Form1->Spielverwaltung->Analyser.HighPriority);
  // None of them reached the settings object yet.
  EXPECT_FALSE(Form2->Konfig->HighPriority);
}

}  // namespace
