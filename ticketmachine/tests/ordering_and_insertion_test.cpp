/*
 * Exercises the ticket machine directly, without its window: orders are placed, coins and
 * banknotes inserted, and price, inserted sum, stock counts and German messages compared. A
 * refused call must throw, and the counters are then mostly read again to show that the refusal
 * changed nothing. TPruefAutomat lets a test set the stock before acting and ask how many pieces
 * are held for the open order. TMeldungsRecorder has to be created before the calls it observes;
 * an empty Texte afterwards means that no piece was reported as ejected.
 */
#include "AutomatTestHilfen.h"

#include <climits>
#include <type_traits>

namespace {

// The window tests hold their own copies of this text and the next one, so a change of wording has
// to reach both files.
const char* const BereitsBestellt =
    "Es wurde bereits eine Fahrkarte bestellt. Diese Bestellung muss, um eine neue aufzugeben, "
    "zuerst storniert werden";
const char* const KeineBestellung = "Um Geldeinzuwerfen, muss man erst eine Fahrkarte bestellen.";
const char* const EingeworfenVoll =
    "Speicher für eingeworfenes Geld ist voll (Lösung: Fahrkartenbestellung stornieren)";

// The family a caller can catch by its bases.
static_assert(std::is_base_of_v<Exception, EFahrkartenAutomatError>);
static_assert(std::is_base_of_v<EFahrkartenAutomatError, EMuenzError>);
static_assert(std::is_base_of_v<EMuenzError, EUnbekannterMuenzenTypError>);
static_assert(std::is_base_of_v<EMuenzError, EZuwenigMuenzenVorhandenError>);
static_assert(std::is_base_of_v<EMuenzError, ESpeicherkapazitaetVomMuenzenTypVollError>);
static_assert(std::is_base_of_v<EFahrkartenAutomatError, EScheinError>);
static_assert(std::is_base_of_v<EScheinError, EUnbekannterScheinTypError>);
static_assert(std::is_base_of_v<EScheinError, EZuwenigScheineVorhandenError>);
static_assert(std::is_base_of_v<EScheinError, ESpeicherkapazitaetVomScheinenTypVollError>);
static_assert(std::is_base_of_v<EFahrkartenAutomatError, EFahrkartenError>);
// Coin and banknote errors are siblings, so a handler for one kind never takes the other. A class
// counts as its own base here, so turning one name into an alias of the other would fail too.
static_assert(!std::is_base_of_v<EMuenzError, EScheinError> && !std::is_base_of_v<EScheinError, EMuenzError>);

}  // namespace

TEST(PieceErrorText, TypeGoesBetweenTheTwoPartsInPlainDecimal) {
  // INT_MIN is the edge case: its magnitude 2147483648 does not fit into 32 signed bits, so a
  // conversion that negates the number first would overflow.
  const struct {
    std::int32_t typ;
    const char* text;
  } faelle[] = {
      {0, "Anfang 0 Ende"},
      {7, "Anfang 7 Ende"},
      {-42, "Anfang -42 Ende"},
      {INT_MIN, "Anfang -2147483648 Ende"},
  };
  for (const auto& f : faelle) {
    const EMuenzError m("Anfang ", f.typ, " Ende");
    EXPECT_EQ(m.Message(), f.text);
    EXPECT_EQ(m.Typ, f.typ);
    // A class further down the banknote branch, to show that the three-part constructor and Typ
    // behave the same there as in the coin base.
    const EZuwenigScheineVorhandenError s("Anfang ", f.typ, " Ende");
    EXPECT_EQ(s.Message(), f.text);
    EXPECT_EQ(s.Typ, f.typ);
  }
}

// The machine is const, so this compiles only while the price, sum and count getters can be called
// on a const object.
TEST(Ordering, NewMachineHasNoOrderAndAnEmptyStock) {
  const TFahrkartenAutomat automat;
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.Eingeworfen(), 0);
  // The bounds are the valid types; 0 and 101 would make the counting functions throw.
  for (int t = 1; t <= 100; ++t) {
    EXPECT_EQ(automat.AnzahlMuenzen(t), 0u);
    EXPECT_EQ(automat.AnzahlScheine(t), 0u);
    EXPECT_EQ(automat.AnzahlInsgesamt(t), 0u);
  }
}

TEST(Ordering, SecondOrderIsRefusedAndChangesNothing) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  automat.FahrkarteBestellen(30);
  // A coin of 10 stays below the price of 30, so the order is still open and there is a sum and a
  // piece that a wrongly accepted order could disturb.
  automat.MuenzeEinwerfen(10);
  // The open order is checked before the price, so a negative price gets the
  // same answer here.
  for (std::int32_t preis : {50, 0, -5}) {
    const auto e = Ausgeloest<EFahrkartenError>([&] { automat.FahrkarteBestellen(preis); });
    ASSERT_TRUE(e) << preis;
    EXPECT_EQ(e->Message(), BereitsBestellt);
  }
  EXPECT_EQ(automat.Preis(), 30);
  EXPECT_EQ(automat.Eingeworfen(), 10);
  EXPECT_EQ(automat.EingeworfeneStueckzahl(), 1);
  EXPECT_TRUE(meldungen.Texte.empty());
}

// A price of 0 is also the state "no order open", which is why ordering at 0 can be repeated and a
// coin afterwards is refused without entering the stock.
TEST(Ordering, PriceZeroOpensNoOrder) {
  TFahrkartenAutomat automat;
  automat.FahrkarteBestellen(0);
  automat.FahrkarteBestellen(0);  // nothing open, so nothing to refuse
  EXPECT_EQ(automat.Preis(), 0);
  const auto e = Ausgeloest<EFahrkartenAutomatError>([&] { automat.MuenzeEinwerfen(5); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), KeineBestellung);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 0u);
  EXPECT_EQ(automat.Eingeworfen(), 0);
}

// A negative price would make the machine hand back the first piece and pay
// the price's amount out of its own stock as change. It is refused instead.
TEST(Ordering, NegativePriceIsRefusedAndOpensNoOrder) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  // Coins of 5 in stock give the machine something it could wrongly pay out, for instance for the
  // price -5. The count must still be 3 at the end.
  automat.MuenzenSetzen(5, 3);
  for (std::int32_t preis : {-1, -5, -200, INT_MIN}) {
    const auto e = Ausgeloest<EFahrkartenError>([&] { automat.FahrkarteBestellen(preis); });
    ASSERT_TRUE(e) << preis;
    EXPECT_EQ(e->Message(), "Der Preis einer Fahrkarte darf nicht negativ sein");
    EXPECT_EQ(automat.Preis(), 0);
  }
  const auto e = Ausgeloest<EFahrkartenAutomatError>([&] { automat.MuenzeEinwerfen(1); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), KeineBestellung);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 3u);
  EXPECT_EQ(automat.AnzahlMuenzen(1), 0u);
  EXPECT_TRUE(meldungen.Texte.empty());
  // The machine still takes a proper order afterwards.
  automat.FahrkarteBestellen(5);
  EXPECT_EQ(automat.Preis(), 5);
}

TEST(Insertion, ExactPaymentEndsTheOrderSilentlyAndKeepsTheSum) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  automat.FahrkarteBestellen(10);
  automat.MuenzeEinwerfen(5);
  // Preis stays at the full 10 after the first coin; it does not shrink to the 5 still owed.
  EXPECT_EQ(automat.Preis(), 10);
  EXPECT_EQ(automat.Eingeworfen(), 5);
  automat.MuenzeEinwerfen(5);
  // The second coin makes 5 + 5 = 10, which closes the order. Price and held pieces drop to 0,
  // while the sum stays readable until it is cancelled or a new order begins.
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.Eingeworfen(), 10);
  EXPECT_EQ(automat.EingeworfeneStueckzahl(), 0);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 2u);
  EXPECT_TRUE(meldungen.Texte.empty());

  // The paid pieces are the machine's now: cancelling returns nothing.
  automat.Stornieren();
  EXPECT_TRUE(meldungen.Texte.empty());
  EXPECT_EQ(automat.Eingeworfen(), 0);
  EXPECT_EQ(automat.AnzahlMuenzen(5), 2u);

  // A banknote pays the same way, and a new order starts from 0.
  automat.FahrkarteBestellen(30);
  EXPECT_EQ(automat.Eingeworfen(), 0);
  automat.ScheinEinwerfen(30);
  EXPECT_EQ(automat.Preis(), 0);
  EXPECT_EQ(automat.Eingeworfen(), 30);
  EXPECT_EQ(automat.AnzahlScheine(30), 1u);
  EXPECT_EQ(automat.AnzahlMuenzen(30), 0u);
  EXPECT_TRUE(meldungen.Texte.empty());
}

TEST(Insertion, UnknownTypesNameTheTypeAndChangeNothing) {
  TPruefAutomat automat;
  automat.FahrkarteBestellen(50);
  // 20 of 50 leaves the order open, so the refusals below can only come from the type and not from
  // a missing order.
  automat.MuenzeEinwerfen(20);
  const struct {
    std::int32_t typ;
    const char* muenzText;
    const char* scheinText;
  } faelle[] = {
      {0, "Es gibt keine Münzen vom Typ 0", "Es gibt keine Scheine vom Typ 0"},
      {101, "Es gibt keine Münzen vom Typ 101", "Es gibt keine Scheine vom Typ 101"},
      {150, "Es gibt keine Münzen vom Typ 150", "Es gibt keine Scheine vom Typ 150"},
      {-3, "Es gibt keine Münzen vom Typ -3", "Es gibt keine Scheine vom Typ -3"},
  };
  for (const auto& f : faelle) {
    const auto m = Ausgeloest<EUnbekannterMuenzenTypError>([&] { automat.MuenzeEinwerfen(f.typ); });
    ASSERT_TRUE(m) << f.typ;
    EXPECT_EQ(m->Message(), f.muenzText);
    EXPECT_EQ(m->Typ, f.typ);
    const auto s = Ausgeloest<EUnbekannterScheinTypError>([&] { automat.ScheinEinwerfen(f.typ); });
    ASSERT_TRUE(s) << f.typ;
    EXPECT_EQ(s->Message(), f.scheinText);
    EXPECT_EQ(s->Typ, f.typ);

    // The counting functions refuse the same types; the total asks for the
    // coins first.
    const auto am = Ausgeloest<EUnbekannterMuenzenTypError>([&] { automat.AnzahlMuenzen(f.typ); });
    ASSERT_TRUE(am);
    EXPECT_EQ(am->Message(), f.muenzText);
    const auto as = Ausgeloest<EUnbekannterScheinTypError>([&] { automat.AnzahlScheine(f.typ); });
    ASSERT_TRUE(as);
    EXPECT_EQ(as->Message(), f.scheinText);
    const auto ai = Ausgeloest<EUnbekannterMuenzenTypError>([&] { automat.AnzahlInsgesamt(f.typ); });
    ASSERT_TRUE(ai);
    EXPECT_EQ(ai->Typ, f.typ);
  }
  // Four types with five refused calls each have run by now, and the order still holds just its
  // one coin of 20.
  EXPECT_EQ(automat.Preis(), 50);
  EXPECT_EQ(automat.Eingeworfen(), 20);
  EXPECT_EQ(automat.EingeworfeneStueckzahl(), 1);

  // Without an order the unknown type is still the first complaint.
  TFahrkartenAutomat ohneBestellung;
  EXPECT_THROW(ohneBestellung.MuenzeEinwerfen(0), EUnbekannterMuenzenTypError);
  EXPECT_THROW(ohneBestellung.ScheinEinwerfen(101), EUnbekannterScheinTypError);
}

TEST(Insertion, FullStoreIsRefusedBeforeAnythingElse) {
  // The largest 32-bit unsigned count; one more piece would wrap the counter to 0.
  constexpr std::uint32_t Voll = 4294967295u;
  TPruefAutomat automat;
  automat.MuenzenSetzen(7, Voll);
  automat.ScheineSetzen(9, Voll);

  // No order open: the full store is named first.
  const auto m = Ausgeloest<ESpeicherkapazitaetVomMuenzenTypVollError>([&] { automat.MuenzeEinwerfen(7); });
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Message(), "Der Speicher für Münzen vom Typ 7 ist voll");
  EXPECT_EQ(m->Typ, 7);
  const auto s = Ausgeloest<ESpeicherkapazitaetVomScheinenTypVollError>([&] { automat.ScheinEinwerfen(9); });
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Message(), "Der Speicher für Scheine vom Typ 9 ist voll");
  EXPECT_EQ(s->Typ, 9);

  // With an order open the insertion changes nothing.
  automat.FahrkarteBestellen(20);
  // The price of 20 is unpaid and no piece is held yet, so the full store is the only reason left
  // for refusing.
  EXPECT_THROW(automat.MuenzeEinwerfen(7), ESpeicherkapazitaetVomMuenzenTypVollError);
  EXPECT_EQ(automat.Eingeworfen(), 0);
  EXPECT_EQ(automat.AnzahlMuenzen(7), Voll);
  EXPECT_EQ(automat.EingeworfeneStueckzahl(), 0);

  // Coins and banknotes of one number are separate stores.
  automat.ScheinEinwerfen(7);
  EXPECT_EQ(automat.Eingeworfen(), 7);
  // 4294967295 coins plus 1 banknote: the total must be added in a wider type, as a 32-bit sum
  // would give 0.
  EXPECT_EQ(automat.AnzahlInsgesamt(7), 4294967296u);  // past 32 bits, counted exactly

  // A store one short of full takes one more piece, then no further one.
  automat.MuenzenSetzen(3, Voll - 1);
  // The inserted sum goes from 7 to 10, still below 20. The order therefore stays open, and the
  // next coin meets the full store instead of ending the payment.
  automat.MuenzeEinwerfen(3);
  EXPECT_EQ(automat.AnzahlMuenzen(3), Voll);
  EXPECT_THROW(automat.MuenzeEinwerfen(3), ESpeicherkapazitaetVomMuenzenTypVollError);
  EXPECT_EQ(automat.Eingeworfen(), 10);

  automat.ScheineSetzen(9, Voll);
  automat.MuenzenSetzen(9, Voll);
  // Twice 4294967295, the largest total that two full stores can give.
  EXPECT_EQ(automat.AnzahlInsgesamt(9), 8589934590u);
}

TEST(Insertion, TheHundredAndFirstPieceIsRefused) {
  TMeldungsRecorder meldungen;
  TPruefAutomat automat;
  // The price must exceed what a hundred coins of 1 add up to; at 100 or less the order would be
  // paid before the limit on pieces is reached.
  automat.FahrkarteBestellen(200);
  for (int i = 0; i < 100; ++i) automat.MuenzeEinwerfen(1);
  EXPECT_EQ(automat.Eingeworfen(), 100);
  // Coins and banknotes share one limit: after a hundred coins a banknote is refused as well,
  // although its type is valid and its own store is empty.
  for (bool muenze : {true, false}) {
    const auto e = Ausgeloest<EFahrkartenAutomatError>([&] {
      if (muenze)
        automat.MuenzeEinwerfen(1);
      else
        automat.ScheinEinwerfen(50);
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), EingeworfenVoll);
  }
  EXPECT_EQ(automat.Eingeworfen(), 100);
  EXPECT_EQ(automat.Preis(), 200);
  EXPECT_EQ(automat.AnzahlMuenzen(1), 100u);
  EXPECT_EQ(automat.AnzahlScheine(50), 0u);
  EXPECT_TRUE(meldungen.Texte.empty());

  // Cancelling is the way out: all hundred come back.
  automat.Stornieren();
  EXPECT_EQ(meldungen.Abholen(), std::vector<AnsiString>(100, "Münze ausgeworfen vom Typ: 1"));
  // Inserted coins count as stock at once, so a refund has to take them out again: 100 back to 0.
  EXPECT_EQ(automat.AnzahlMuenzen(1), 0u);
  // The refund also frees the room for held pieces, so a new order accepts coins again.
  automat.FahrkarteBestellen(3);
  automat.MuenzeEinwerfen(1);
  EXPECT_EQ(automat.Eingeworfen(), 1);
}
