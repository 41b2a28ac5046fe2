// The machine jumps over runs of identical failing passes of its change
// searches. These tests hold both searches against the plain one-step form,
// in which every pass runs and each hold-back count rises by one.

#include "AutomatTestHilfen.h"
#include "WechselgeldReferenz.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

using Bestand = std::array<std::uint32_t, 100>;
constexpr std::uint32_t Voll = 4294967295u;

// No search ever takes more than 99 pieces of one kind and type, and a store
// that holds at least as many as a pass takes behaves alike however large it
// is: only the number of identical passes grows. So the one-step search on
// stores cut down to 99 pieces gives the result for any size.
Bestand Gekappt(Bestand b) {
  for (auto& n : b) n = std::min<std::uint32_t>(n, 99);
  return b;
}

struct TZufallsBestand {
  std::mt19937 zufall;
  bool riesig;  // also stores far beyond what the one-step search can run through

  explicit TZufallsBestand(unsigned saat, bool riesig) : zufall(saat), riesig(riesig) {}

  int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

  std::uint32_t Anzahl() {
    if (riesig) {
      switch (Zahl(0, 4)) {
        case 0: return Voll - static_cast<std::uint32_t>(Zahl(0, 20));
        case 1: return 2147483648u + static_cast<std::uint32_t>(Zahl(0, 20));
        case 2: return 1000000u + static_cast<std::uint32_t>(Zahl(0, 20));
        default: break;
      }
    }
    return static_cast<std::uint32_t>(Zahl(0, 12));
  }

  // A few types of small value, so that the greedy passes often fail and
  // have to hold pieces back.
  void Fuellen(Bestand& muenzen, Bestand& scheine) {
    const int typen = Zahl(1, 5);
    for (int i = 0; i < typen; ++i) {
      const int typ = Zahl(1, 45);
      (Zahl(0, 1) ? muenzen : scheine)[typ - 1] = Anzahl();
    }
  }
};

struct TBilanz {
  int exaktNachWiederholung = 0;  // exact after more than one pass
  int gescheitertNachWiederholung = 0;
};

// Change Betrag through the machine's own flow: order 1, then one banknote
// worth Betrag + 1, which is too large to take part in the change.
void WechselgeldVergleichen(const Bestand& muenzen, Bestand scheine, int Betrag, TBilanz& bilanz) {
  SCOPED_TRACE("change " + std::to_string(Betrag));
  if (scheine[Betrag] == Voll) scheine[Betrag] = Voll - 1;  // room for the banknote
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  for (int t = 1; t <= 100; ++t) {
    automat.MuenzenSetzen(t, muenzen[t - 1]);
    automat.ScheineSetzen(t, scheine[t - 1]);
  }
  Bestand scheineMitEinwurf = scheine;
  ++scheineMitEinwurf[Betrag];
  const TReferenzWechselgeld referenz =
      WechselgeldEinzelschritt(automat.Rangfolge(), Gekappt(muenzen), Gekappt(scheineMitEinwurf), Betrag);

  automat.FahrkarteBestellen(1);
  const auto fehler = Ausgeloest<EFahrkartenAutomatError>([&] { automat.ScheinEinwerfen(Betrag + 1); });
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.Eingeworfen(), 0);
  if (referenz.Exakt) {
    EXPECT_FALSE(fehler);
    std::vector<AnsiString> erwartet;
    Bestand m = muenzen, s = scheineMitEinwurf;
    for (const auto& stueck : referenz.Stuecke) {
      erwartet.push_back(stueck.IstMuenze ? MuenzMeldung(stueck.Typ) : ScheinMeldung(stueck.Typ));
      --(stueck.IstMuenze ? m : s)[stueck.Typ - 1];
    }
    EXPECT_EQ(meldungen.Texte, erwartet);
    EXPECT_EQ(automat.MuenzBestand(), m);
    EXPECT_EQ(automat.ScheinBestand(), s);
    if (referenz.Durchlaeufe > 1) ++bilanz.exaktNachWiederholung;
  } else {
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Message(), "Es gibt kein passendes Wechselgeld");
    EXPECT_EQ(meldungen.Texte, std::vector<AnsiString>{ScheinMeldung(Betrag + 1)});
    EXPECT_EQ(automat.MuenzBestand(), muenzen);
    EXPECT_EQ(automat.ScheinBestand(), scheine);
    if (referenz.Durchlaeufe > 1) ++bilanz.gescheitertNachWiederholung;
  }
}

void WechselgeldVergleichen(unsigned saat, bool riesig, int faelle) {
  TZufallsBestand zufall(saat, riesig);
  TBilanz bilanz;
  for (int i = 0; i < faelle; ++i) {
    Bestand muenzen{}, scheine{};
    zufall.Fuellen(muenzen, scheine);
    WechselgeldVergleichen(muenzen, scheine, zufall.Zahl(1, 99), bilanz);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first difference in case " << i;
      return;
    }
  }
  // The stocks are meant to make the searches retry; make sure they do, both
  // towards an exact pass and towards giving up.
  EXPECT_GE(bilanz.exaktNachWiederholung, faelle / 50);
  EXPECT_GE(bilanz.gescheitertNachWiederholung, faelle / 50);
}

void ImmerMoeglichVergleichen(unsigned saat, bool riesig, int faelle) {
  TZufallsBestand zufall(saat, riesig);
  int moeglich = 0, unmoeglich = 0;
  for (int i = 0; i < faelle; ++i) {
    // Dense stocks of small counts, so that many reach far into 1..99.
    Bestand muenzen{}, scheine{};
    const int dichte = zufall.Zahl(20, 95);
    const auto anzahl = [&]() -> std::uint32_t {
      if (riesig && zufall.Zahl(0, 5) == 0) return Voll - static_cast<std::uint32_t>(zufall.Zahl(0, 3));
      return static_cast<std::uint32_t>(zufall.Zahl(1, 3));
    };
    for (int t = 1; t <= 100; ++t) {
      if (zufall.Zahl(1, 100) <= dichte) muenzen[t - 1] = anzahl();
      if (zufall.Zahl(1, 100) <= dichte / 4) scheine[t - 1] = anzahl();
    }
    TPruefAutomat automat;
    std::array<std::uint64_t, 101> a{};
    for (int t = 1; t <= 100; ++t) {
      automat.MuenzenSetzen(t, muenzen[t - 1]);
      automat.ScheineSetzen(t, scheine[t - 1]);
      a[t] = std::min<std::uint64_t>(std::uint64_t(muenzen[t - 1]) + scheine[t - 1], 99);
    }
    const bool erwartet = WechselgeldImmerMoeglichEinzelschritt(a);
    ASSERT_EQ(automat.WechselgeldImmerMoeglich(), erwartet) << "case " << i;
    ++(erwartet ? moeglich : unmoeglich);
  }
  EXPECT_GE(moeglich, faelle / 20);
  EXPECT_GE(unmoeglich, faelle / 20);
}

// The greedy third test alone, amount by amount: on sparse stocks its
// retries matter often, which the whole answer seldom shows, since it stops
// at the first amount that fails.
void GierigeSucheVergleichen(unsigned saat, bool riesig, int faelle) {
  TZufallsBestand zufall(saat, riesig);
  int exaktNachWiederholung = 0, gescheitertNachWiederholung = 0;
  for (int i = 0; i < faelle; ++i) {
    std::array<std::uint64_t, 101> a{}, gekappt{};
    const int typen = zufall.Zahl(1, 6);
    for (int j = 0; j < typen; ++j) {
      const int typ = zufall.Zahl(1, 45);
      a[typ] = std::uint64_t(zufall.Anzahl()) + (zufall.Zahl(0, 1) ? zufall.Anzahl() : 0);
      gekappt[typ] = std::min<std::uint64_t>(a[typ], 99);
    }
    const int n = zufall.Zahl(2, 99);
    std::uint64_t durchlaeufe = 0;
    const bool erwartet = BetragGierigZahlbarEinzelschritt(gekappt, n, &durchlaeufe);
    ASSERT_EQ(TPruefAutomat::BetragGierigZahlbar(a, n), erwartet) << "case " << i << ", amount " << n;
    if (durchlaeufe > 1) ++(erwartet ? exaktNachWiederholung : gescheitertNachWiederholung);
  }
  EXPECT_GE(exaktNachWiederholung, faelle / 50);
  EXPECT_GE(gescheitertNachWiederholung, faelle / 50);
}

}  // namespace

TEST(ChangeSearchEquivalence, GreedyAmountTestMatchesOneStepSearchOnSmallStocks) {
  GierigeSucheVergleichen(5u, false, 5000);
}

TEST(ChangeSearchEquivalence, GreedyAmountTestMatchesOneStepSearchOnHugeStocks) {
  GierigeSucheVergleichen(6u, true, 3000);
}

TEST(ChangeSearchEquivalence, ChangePaymentMatchesOneStepSearchOnSmallStocks) {
  WechselgeldVergleichen(1u, false, 4000);
}

TEST(ChangeSearchEquivalence, ChangePaymentMatchesOneStepSearchOnHugeStocks) {
  WechselgeldVergleichen(2u, true, 2000);
}

TEST(ChangeSearchEquivalence, ChangeAlwaysPossibleMatchesOneStepSearchOnSmallStocks) {
  ImmerMoeglichVergleichen(3u, false, 3000);
}

TEST(ChangeSearchEquivalence, ChangeAlwaysPossibleMatchesOneStepSearchOnHugeStocks) {
  ImmerMoeglichVergleichen(4u, true, 1000);
}

// The example of a search that has to hold back more than a byte counts,
// checked against the one-step form itself rather than by clipping.
TEST(ChangeSearchEquivalence, OneStepSearchAgreesOnTheLongHoldBack) {
  TFahrkartenAutomat automat;
  Bestand muenzen{}, scheine{};
  muenzen[4 - 1] = 256;
  muenzen[3 - 1] = 3;
  const auto referenz = WechselgeldEinzelschritt(automat.Rangfolge(), muenzen, scheine, 9);
  EXPECT_TRUE(referenz.Exakt);
  EXPECT_EQ(referenz.Durchlaeufe, 257u);  // 255 passes 4 4, one pass 4 3, then 3 3 3
  EXPECT_EQ(referenz.Stuecke, (std::vector<TReferenzStueck>(3, TReferenzStueck{3, true})));
  TBilanz bilanz;
  WechselgeldVergleichen(muenzen, scheine, 9, bilanz);
}
