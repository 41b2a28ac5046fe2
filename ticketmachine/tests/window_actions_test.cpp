// The ticket machine's window driven through its controls: what the grid,
// the counters and the warning show after each action, and which messages
// the user sees.

#include "FensterTestHilfen.h"

#include <vector>

namespace {

using Texte = std::vector<AnsiString>;

const AnsiString kKeinWechselgeld = "Es gibt kein passendes Wechselgeld";
const AnsiString kErstBestellen = "Um Geldeinzuwerfen, muss man erst eine Fahrkarte bestellen.";
const AnsiString kSchonBestellt =
    "Es wurde bereits eine Fahrkarte bestellt. Diese Bestellung muss, um eine neue aufzugeben, zuerst storniert "
    "werden";

TEST_F(FensterTest, StartShowsHeadersAndWarningUntilTheFirstRefreshFillsInZeros) {
  TStringGrid* grid = Form1->StringGrid1;
  EXPECT_EQ(grid->Cells(0, 0), "");
  EXPECT_EQ(grid->Cells(1, 0), "Münzen");
  EXPECT_EQ(grid->Cells(2, 0), "Scheine");
  EXPECT_EQ(grid->Cells(3, 0), "Insgesamt");
  for (int t = 1; t <= 100; ++t) {
    EXPECT_EQ(grid->Cells(0, t), IntToStr(t));
    EXPECT_EQ(Zeile(t), Zeile("", "", "")) << "type " << t;
  }
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  EXPECT_TRUE(Form1->Label5->Visible());

  Klicken(Form1->Button1);  // "UpdateAnzeige"
  for (int t = 1; t <= 100; ++t) EXPECT_EQ(Zeile(t), Zeile("0", "0", "0")) << "type " << t;
  EXPECT_EQ(grid->Cells(0, 100), "100");
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  EXPECT_TRUE(Form1->Label5->Visible());  // an empty stock cannot pay change
  EXPECT_EQ(Meldungen.Abholen(), Texte{});
}

TEST_F(FensterTest, FillingPutsOneCoinAndOneBanknoteOfEveryTypeSilently) {
  Klicken(Form1->Button6);  // "Geld in den Automaten stecken (Initialisierung)"
  for (int t = 1; t <= 100; ++t) EXPECT_EQ(Zeile(t), Zeile("1", "1", "2")) << "type " << t;
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "100");  // the last exact payment
  EXPECT_FALSE(Form1->Label5->Visible());
  EXPECT_EQ(Meldungen.Abholen(), Texte{});

  // A second filling adds the same again.
  Klicken(Form1->Button6);
  EXPECT_EQ(Zeile(37), Zeile("2", "2", "4"));
  EXPECT_EQ(Meldungen.Abholen(), Texte{});
}

TEST_F(FensterTest, OrderingAtZeroOpensNoOrderSoInsertingIsRefused) {
  Bestellen(0);
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Zeile(1), Zeile("0", "0", "0"));  // the order's refresh ran
  Muenze(5);
  EXPECT_EQ(Meldungen.Abholen(), Texte{kErstBestellen});
  Schein(5);
  EXPECT_EQ(Meldungen.Abholen(), Texte{kErstBestellen});

  // An emptied spin edit reads as 0 as well.
  Bestellen(7);
  Klicken(Form1->Button5);
  Form1->SpinEdit3->SetText("");
  Klicken(Form1->Button3);
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  Muenze(5);
  EXPECT_EQ(Meldungen.Abholen(), Texte{kErstBestellen});
}

TEST_F(FensterTest, UnknownTypeShowsItsMessageAndLeavesTheDisplayAsItWas) {
  struct Fall {
    TSpinEdit* spin;
    TButton* knopf;
    AnsiString meldung;
  };
  const Fall faelle[] = {
      {Form1->SpinEdit1, Form1->Button2, "Es gibt keine Münzen vom Typ 150"},
      {Form1->SpinEdit2, Form1->Button4, "Es gibt keine Scheine vom Typ 150"},
      {Form1->SpinEdit1, Form1->Button2, "Es gibt keine Münzen vom Typ 0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Eintippen(f.spin, f.meldung.substr(f.meldung.rfind(' ') + 1));
    Klicken(f.knopf);
    EXPECT_EQ(Meldungen.Abholen(), Texte{f.meldung});
    // The display was never refreshed, so nothing ran after the refusal.
    EXPECT_EQ(Zeile(1), Zeile("", "", ""));
  }
  // The refused types were not taken in, even with an order open.
  Bestellen(30);
  Muenze(150);
  EXPECT_EQ(Meldungen.Abholen(), Texte{"Es gibt keine Münzen vom Typ 150"});
  Klicken(Form1->Button1);
  EXPECT_EQ(Form1->Label2->Caption(), "30");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
}

TEST_F(FensterTest, PriceThirtyPaidWithBanknoteFiftyGivesCoinTwentyAsChange) {
  Klicken(Form1->Button6);
  Bestellen(30);
  EXPECT_EQ(Form1->Label2->Caption(), "30");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  Schein(50);
  EXPECT_EQ(Meldungen.Abholen(), Texte{"Münze ausgeworfen vom Typ: 20"});
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  EXPECT_EQ(Zeile(20), Zeile("0", "1", "1"));
  EXPECT_EQ(Zeile(50), Zeile("1", "2", "3"));
  EXPECT_EQ(Zeile(30), Zeile("1", "1", "2"));
  EXPECT_EQ(Form1->Label5->Visible(), !Automat->WechselgeldImmerMoeglich());
}

TEST_F(FensterTest, ChangeThatCannotBePaidRefundsEveryPieceAndKeepsTheOldDisplay) {
  // An empty machine: the two superfluous coins go back first, then the
  // banknote cannot be changed and is refunded.
  Bestellen(20);
  Muenze(5);
  Muenze(5);
  EXPECT_EQ(Form1->Label4->Caption(), "10");
  EXPECT_EQ(Zeile(5), Zeile("2", "0", "2"));
  Schein(50);
  EXPECT_EQ(Meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 5", "Münze ausgeworfen vom Typ: 5",
                                        "Schein ausgeworfen vom Typ: 50", kKeinWechselgeld}));
  // The refresh did not run: the display still shows the open order.
  EXPECT_EQ(Form1->Label2->Caption(), "20");
  EXPECT_EQ(Form1->Label4->Caption(), "10");
  EXPECT_EQ(Zeile(5), Zeile("2", "0", "2"));

  Klicken(Form1->Button1);
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  EXPECT_EQ(Zeile(5), Zeile("0", "0", "0"));
  EXPECT_EQ(Zeile(50), Zeile("0", "0", "0"));
  EXPECT_EQ(Meldungen.Abholen(), Texte{});
}

TEST_F(FensterTest, CancellingRefundsTheLastInsertedPieceFirst) {
  Bestellen(50);
  Muenze(10);
  Schein(20);
  EXPECT_EQ(Form1->Label4->Caption(), "30");
  EXPECT_EQ(Zeile(20), Zeile("0", "1", "1"));
  Klicken(Form1->Button5);  // "Stornieren"
  EXPECT_EQ(Meldungen.Abholen(), (Texte{"Schein ausgeworfen vom Typ: 20", "Münze ausgeworfen vom Typ: 10"}));
  EXPECT_EQ(Form1->Label2->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "0");
  EXPECT_EQ(Zeile(10), Zeile("0", "0", "0"));
  EXPECT_EQ(Zeile(20), Zeile("0", "0", "0"));
}

TEST_F(FensterTest, WithAnOrderOpenNeitherAnotherOrderNorTheFillingIsAccepted) {
  Bestellen(30);
  Bestellen(40);
  EXPECT_EQ(Meldungen.Abholen(), Texte{kSchonBestellt});
  EXPECT_EQ(Form1->Label2->Caption(), "30");

  Klicken(Form1->Button6);
  EXPECT_EQ(Meldungen.Abholen(), Texte{kSchonBestellt});
  Klicken(Form1->Button1);
  EXPECT_EQ(Zeile(1), Zeile("0", "0", "0"));  // nothing was filled
  EXPECT_EQ(Form1->Label2->Caption(), "30");
}

TEST_F(FensterTest, TypedNumbersOutsideTheRangeAreBroughtIntoItBeforeTheClickActs) {
  Bestellen(250);  // more than the spin edit allows
  EXPECT_EQ(Form1->SpinEdit3->Text(), "200");
  EXPECT_EQ(Form1->Label2->Caption(), "200");
  EXPECT_EQ(Meldungen.Abholen(), Texte{});
}

}  // namespace
