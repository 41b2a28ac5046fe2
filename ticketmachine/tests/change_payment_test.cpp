#include "AutomatTestHilfen.h"

#include <typeinfo>

namespace {

using Texte = std::vector<AnsiString>;
constexpr std::uint32_t Voll = 4294967295u;

class ChangePayment : public ::testing::Test {
 protected:
  // Money inserted for price 1 as one banknote worth Betrag + 1: the
  // banknote is worth more than the change, so it never takes part in it.
  void WechselgeldVerlangen(int Betrag) {
    automat.FahrkarteBestellen(1);
    automat.ScheinEinwerfen(Betrag + 1);
  }

  void ErwarteAbgeschlossen() {
    EXPECT_EQ(automat.Preis(), 0);
    EXPECT_EQ(automat.Eingeworfen(), 0);
    EXPECT_EQ(automat.EingeworfeneStueckzahl(), 0);
    EXPECT_FALSE(automat.ImVirtuellenModus());
  }

  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
};

}  // namespace

TEST_F(ChangePayment, SuperfluousCoinIsHandedBackBeforeTheChange) {
  automat.MuenzenSetzen(10, 1);
  automat.FahrkarteBestellen(10);
  automat.MuenzeEinwerfen(5);
  automat.ScheinEinwerfen(20);
  // The coin 5 is not needed once the banknote is in; change 10 is the coin,
  // whose entry comes before the banknote of the same value.
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 5", "Münze ausgeworfen vom Typ: 10"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(5), 0u);
  EXPECT_EQ(automat.AnzahlMuenzen(10), 0u);
  EXPECT_EQ(automat.AnzahlScheine(20), 1u);
}

TEST_F(ChangePayment, EveryPieceTheRestStillCoversIsHandedBackInInsertionOrder) {
  automat.FahrkarteBestellen(30);
  automat.MuenzeEinwerfen(2);
  automat.MuenzeEinwerfen(20);
  automat.MuenzeEinwerfen(5);
  automat.ScheinEinwerfen(30);  // 57: the 2, then the 20 (35 > 30), then the 5 (30 is not > 30)
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 2", "Münze ausgeworfen vom Typ: 20",
                                        "Münze ausgeworfen vom Typ: 5"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlScheine(30), 1u);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 0u);
}

// A piece worth exactly the change is not superfluous: without it the money
// would only reach the price. It stays, and the change follows the order of
// denominations, here the coin 5 that comes before the banknote 5.
TEST_F(ChangePayment, PieceWorthExactlyTheChangeIsNotHandedBack) {
  automat.MuenzenSetzen(5, 1);
  automat.FahrkarteBestellen(30);
  automat.ScheinEinwerfen(5);
  automat.ScheinEinwerfen(20);
  automat.MuenzeEinwerfen(10);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 5"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlScheine(5), 1u);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 0u);
}

TEST_F(ChangePayment, GreedyPassThatFailsIsRetriedWithTheFirstEntryHoldingBack) {
  automat.MuenzenSetzen(25, 1);
  automat.MuenzenSetzen(10, 3);
  automat.FahrkarteBestellen(20);
  automat.ScheinEinwerfen(50);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 10", "Münze ausgeworfen vom Typ: 10",
                                        "Münze ausgeworfen vom Typ: 10"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(25), 1u);
  EXPECT_EQ(automat.AnzahlMuenzen(10), 0u);
  EXPECT_EQ(automat.AnzahlScheine(50), 1u);
}

TEST_F(ChangePayment, NoFittingChangeRefundsTheOrderAndRestoresTheStock) {
  automat.MuenzenSetzen(25, 1);
  automat.FahrkarteBestellen(20);
  const auto e = Ausgeloest<EFahrkartenAutomatError>([&] { automat.ScheinEinwerfen(50); });
  ASSERT_TRUE(e);
  EXPECT_EQ(typeid(*e), typeid(EFahrkartenAutomatError));
  EXPECT_EQ(e->Message(), "Es gibt kein passendes Wechselgeld");
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Schein ausgeworfen vom Typ: 50"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(25), 1u);
  EXPECT_EQ(automat.AnzahlScheine(50), 0u);
  // Nothing is left on record to refund twice.
  automat.Stornieren();
  EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(ChangePayment, FailedSearchHandsBackFirstThenRefundsTheRestLastFirst) {
  automat.MuenzenSetzen(5, 1);
  automat.FahrkarteBestellen(30);
  automat.MuenzeEinwerfen(1);
  automat.MuenzeEinwerfen(20);
  automat.MuenzeEinwerfen(8);
  // 38: the coin 1 goes back at once; change 7 from a coin 5 and pieces all
  // worth more than 7 cannot be made.
  EXPECT_THROW(automat.ScheinEinwerfen(9), EFahrkartenAutomatError);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 1", "Schein ausgeworfen vom Typ: 9",
                                        "Münze ausgeworfen vom Typ: 8", "Münze ausgeworfen vom Typ: 20"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(5), 1u);
  for (int t : {1, 8, 9, 20}) EXPECT_EQ(automat.AnzahlInsgesamt(t), 0u) << t;
}

TEST_F(ChangePayment, OrderOfDenominationsDecidesBetweenCoinAndBanknote) {
  const struct {
    int wert;
    const char* erwartet;
  } faelle[] = {
      {50, "Münze ausgeworfen vom Typ: 50"},   // up to 50 the coin first
      {25, "Münze ausgeworfen vom Typ: 25"},
      {60, "Schein ausgeworfen vom Typ: 60"},  // above 50 the banknote first
      {99, "Schein ausgeworfen vom Typ: 99"},
  };
  for (const auto& f : faelle) {
    automat.MuenzenSetzen(f.wert, 1);
    automat.ScheineSetzen(f.wert, 1);
    automat.FahrkarteBestellen(100 - f.wert);
    automat.ScheinEinwerfen(100);
    EXPECT_EQ(meldungen.Abholen(), (Texte{f.erwartet})) << f.wert;
    ErwarteAbgeschlossen();
    automat.MuenzenSetzen(f.wert, 0);
    automat.ScheineSetzen(f.wert, 0);
  }
}

TEST_F(ChangePayment, StockFilledByExactPurchasesPaysWithTheFirstEntryThatFits) {
  for (int t = 1; t <= 100; ++t) {
    automat.FahrkarteBestellen(t);
    automat.MuenzeEinwerfen(t);
    automat.FahrkarteBestellen(t);
    automat.ScheinEinwerfen(t);
  }
  EXPECT_TRUE(meldungen.Texte.empty());
  EXPECT_EQ(automat.Eingeworfen(), 100);
  automat.FahrkarteBestellen(30);
  automat.ScheinEinwerfen(50);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 20"}));
  ErwarteAbgeschlossen();

  // Change 99: the banknote 75 (above 50 the banknote comes first), the
  // banknote 20 (the coin 20 has just gone out) and the coin 4.
  automat.FahrkarteBestellen(1);
  automat.ScheinEinwerfen(100);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Schein ausgeworfen vom Typ: 75", "Schein ausgeworfen vom Typ: 20",
                                        "Münze ausgeworfen vom Typ: 4"}));
  ErwarteAbgeschlossen();
}

// Each failing pass takes two coins 4 first, so the coin-4 entry has to hold
// back 256 of them before the three coins 3 are tried: a one-byte count would
// wrap to 0 there and search for ever.
TEST_F(ChangePayment, HoldBackCountGoesPastOneByte) {
  automat.MuenzenSetzen(4, 256);
  automat.MuenzenSetzen(3, 3);
  WechselgeldVerlangen(9);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 3", "Münze ausgeworfen vom Typ: 3",
                                        "Münze ausgeworfen vom Typ: 3"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(4), 256u);
  EXPECT_EQ(automat.AnzahlMuenzen(3), 0u);
}

TEST_F(ChangePayment, FullStoreAheadInTheOrderStillEndsTheSearch) {
  automat.MuenzenSetzen(4, Voll);
  automat.MuenzenSetzen(3, 3);
  WechselgeldVerlangen(9);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 3", "Münze ausgeworfen vom Typ: 3",
                                        "Münze ausgeworfen vom Typ: 3"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(4), Voll);

  // With one coin 3 too few the whole store of 4s is held back in the end
  // and the search fails like any other.
  automat.MuenzenSetzen(3, 2);
  EXPECT_THROW(WechselgeldVerlangen(9), EFahrkartenAutomatError);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Schein ausgeworfen vom Typ: 10"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(4), Voll);
  EXPECT_EQ(automat.AnzahlMuenzen(3), 2u);

  // Change 10: two coins 4 leave 2, which nothing pays. Holding back all
  // but one coin 4 is the first count that changes the pass: 4 + 3 + 3.
  automat.MuenzenSetzen(3, 2);
  automat.ScheineSetzen(10, 0);  // the banknote 10 of the first payment would fit
  WechselgeldVerlangen(10);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 4", "Münze ausgeworfen vom Typ: 3",
                                        "Münze ausgeworfen vom Typ: 3"}));
  ErwarteAbgeschlossen();
  EXPECT_EQ(automat.AnzahlMuenzen(4), Voll - 1);
  EXPECT_EQ(automat.AnzahlMuenzen(3), 0u);
}

TEST_F(ChangePayment, PayingOutAPieceChecksTheStockAndIsSilentInTrialMode) {
  const auto m = Ausgeloest<EZuwenigMuenzenVorhandenError>([&] { automat.MuenzeAuswerfen(7); });
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Message(), "Es sind keine Münzen vom Typ 7 vorhanden");
  EXPECT_EQ(m->Typ, 7);
  const auto s = Ausgeloest<EZuwenigScheineVorhandenError>([&] { automat.ScheinAuswerfen(12); });
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Message(), "Es sind keine Scheine vom Typ 12 vorhanden");
  EXPECT_EQ(s->Typ, 12);
  EXPECT_THROW(automat.MuenzeAuswerfen(0), EUnbekannterMuenzenTypError);
  EXPECT_THROW(automat.ScheinAuswerfen(101), EUnbekannterScheinTypError);

  automat.MuenzenSetzen(7, 2);
  automat.ScheineSetzen(12, 1);
  automat.MuenzeAuswerfen(7);
  automat.ScheinAuswerfen(12);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 7", "Schein ausgeworfen vom Typ: 12"}));
  EXPECT_EQ(automat.AnzahlMuenzen(7), 1u);
  EXPECT_EQ(automat.AnzahlScheine(12), 0u);
}

TEST_F(ChangePayment, TrialModeSavesRestoresAndGuardsItsStates) {
  const auto textBei = [&](auto aktion) {
    const auto e = Ausgeloest<EFahrkartenAutomatError>(aktion);
    return e ? e->Message() : AnsiString("(nichts ausgelöst)");
  };
  EXPECT_EQ(textBei([&] { automat.VirtuellenModusReaktivieren(); }),
            "Es ist nicht möglich eine deaktivierten virtuellen Modus zu reaktivieren");
  EXPECT_EQ(textBei([&] { automat.VirtuellenModusDeaktivieren(); }),
            "Es ist nicht möglich den virtuellen Modus zu deaktivieren, wenn er es schon ist");

  automat.MuenzenSetzen(7, 3);
  automat.ScheineSetzen(8, 2);
  automat.VirtuellenModusAktivieren();
  EXPECT_TRUE(automat.ImVirtuellenModus());
  EXPECT_EQ(textBei([&] { automat.VirtuellenModusAktivieren(); }),
            "Es ist nicht möglich im virtuellen Modus denselben zu aktivieren");

  automat.MuenzeAuswerfen(7);
  automat.ScheinAuswerfen(8);
  EXPECT_TRUE(meldungen.Texte.empty());
  EXPECT_EQ(automat.AnzahlMuenzen(7), 2u);
  EXPECT_EQ(automat.AnzahlScheine(8), 1u);

  automat.VirtuellenModusReaktivieren();
  EXPECT_TRUE(automat.ImVirtuellenModus());
  EXPECT_EQ(automat.AnzahlMuenzen(7), 3u);
  EXPECT_EQ(automat.AnzahlScheine(8), 2u);

  automat.MuenzeAuswerfen(7);
  automat.VirtuellenModusDeaktivieren();
  EXPECT_FALSE(automat.ImVirtuellenModus());
  EXPECT_EQ(automat.AnzahlMuenzen(7), 3u);
  automat.MuenzeAuswerfen(7);
  EXPECT_EQ(meldungen.Abholen(), (Texte{"Münze ausgeworfen vom Typ: 7"}));
}

TEST_F(ChangePayment, NoChangeIsNeededWhileTheSumHasNotPassedThePrice) {
  const auto e = Ausgeloest<EFahrkartenAutomatError>([&] { automat.WechselgeldAuszahlen(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), "Es muss gar kein Wechselgeld ausgegeben werden");
  automat.FahrkarteBestellen(20);
  automat.MuenzeEinwerfen(10);
  EXPECT_THROW(automat.WechselgeldAuszahlen(), EFahrkartenAutomatError);
  EXPECT_EQ(automat.Preis(), 20);
  EXPECT_EQ(automat.Eingeworfen(), 10);
  EXPECT_FALSE(automat.ImVirtuellenModus());
  EXPECT_TRUE(meldungen.Texte.empty());
}
