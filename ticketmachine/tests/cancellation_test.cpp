/*
 * Checks that a cancellation pays back the recorded pieces of an open order and touches nothing
 * else in the stock. Each test inserts money into a fresh machine, cancels, and compares the
 * recorded message texts, the price, the sum and the stock counts with what must remain.
 */
#include "AutomatTestHilfen.h"

using Texte = std::vector<AnsiString>;

TEST(Cancellation, RefundsEveryRecordedPieceLastInsertedFirst) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  automat.FahrkarteBestellen(100);
  automat.MuenzeEinwerfen(10);
  automat.ScheinEinwerfen(20);
  automat.MuenzeEinwerfen(5);
  EXPECT_EQ(automat.Eingeworfen(), 35);
  automat.Stornieren();
  // Abholen also empties the record, so the later check for no messages covers the second
  // cancellation alone.
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 5", "Schein ausgeworfen vom Typ: 20",
                                        "Münze ausgeworfen vom Typ: 10"}));
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.Eingeworfen(), 0);
  EXPECT_EQ(automat.EingeworfeneStueckzahl(), 0);
  for (int t : {5, 10, 20}) EXPECT_EQ(automat.AnzahlInsgesamt(t), 0u) << t;

  // Nothing is left to refund, and a new order is accepted.
  automat.Stornieren();
  EXPECT_TRUE(meldungen.Texte.empty());
  automat.FahrkarteBestellen(40);
  EXPECT_EQ(automat.Preis(), 40);
}

TEST(Cancellation, RefundTakesOnlyThePiecesOfTheOrderFromAStockedMachine) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  automat.MuenzenSetzen(10, 4);
  automat.ScheineSetzen(10, 2);
  automat.FahrkarteBestellen(50);
  automat.MuenzeEinwerfen(10);
  automat.MuenzeEinwerfen(10);
  // The four stocked coins and the two inserted ones share one store, so only the record of the
  // order tells the refund to stop at two.
  EXPECT_EQ(automat.AnzahlMuenzen(10), 6u);
  automat.Stornieren();
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 10", "Münze ausgeworfen vom Typ: 10"}));
  EXPECT_EQ(automat.AnzahlMuenzen(10), 4u);
  EXPECT_EQ(automat.AnzahlScheine(10), 2u);
}

TEST(Cancellation, WithoutAnOrderOnlyClearsTheShownSum) {
  TMeldungsRecorder meldungen;
  TFahrkartenAutomat automat;
  automat.Stornieren();
  EXPECT_EQ(automat.Eingeworfen(), 0);
  automat.FahrkarteBestellen(15);
  // Paying the exact price closes the order: the coin belongs to the stock and is no longer on
  // record, so the cancellation below resets the sum but ejects nothing.
  automat.MuenzeEinwerfen(15);
  EXPECT_EQ(automat.Eingeworfen(), 15);  // shown until the next order or cancellation
  automat.Stornieren();
  EXPECT_EQ(automat.Eingeworfen(), 0);
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.AnzahlMuenzen(15), 1u);
  EXPECT_TRUE(meldungen.Texte.empty());
}
