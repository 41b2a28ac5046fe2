#include "FahrkartenAutomat.h"

#include "Dialogs.h"

#include <algorithm>

namespace {

const char* const TextBereitsBestellt =
    "Es wurde bereits eine Fahrkarte bestellt. Diese Bestellung muss, um eine neue aufzugeben, "
    "zuerst storniert werden";
const char* const TextNegativerPreis = "Der Preis einer Fahrkarte darf nicht negativ sein";
const char* const TextKeineBestellung = "Um Geldeinzuwerfen, muss man erst eine Fahrkarte bestellen.";
const char* const TextEingeworfenVoll =
    "Speicher für eingeworfenes Geld ist voll (Lösung: Fahrkartenbestellung stornieren)";
const char* const TextKeinWechselgeldNoetig = "Es muss gar kein Wechselgeld ausgegeben werden";
const char* const TextKeinPassendesWechselgeld = "Es gibt kein passendes Wechselgeld";

bool TypGueltig(std::int32_t Typ) { return Typ >= 1 && Typ <= TFahrkartenAutomat::AnzahlTypen; }

// The denominations in the order change is paid: 100, 75, 50, 25, 20, 10,
// then the other multiples of ten, then the other multiples of five, then
// the remaining even values and last the remaining odd ones, each group from
// large to small.
std::array<std::uint8_t, TFahrkartenAutomat::AnzahlTypen> WerteInRangfolge() {
  std::array<std::uint8_t, TFahrkartenAutomat::AnzahlTypen> Werte{};
  int k = 0;
  for (int v : {100, 75, 50, 25, 20, 10}) Werte[k++] = static_cast<std::uint8_t>(v);
  for (int v : {90, 80, 70, 60, 40, 30}) Werte[k++] = static_cast<std::uint8_t>(v);
  for (int v : {95, 85, 65, 55, 45, 35, 15, 5}) Werte[k++] = static_cast<std::uint8_t>(v);
  for (int v = 98; v >= 2; v -= 2)
    if (v % 10 != 0) Werte[k++] = static_cast<std::uint8_t>(v);
  for (int v = 99; v >= 1; v -= 2)
    if (v % 5 != 0) Werte[k++] = static_cast<std::uint8_t>(v);
  return Werte;
}

}  // namespace

// The outcome of one pass of the change search.
struct TFahrkartenAutomat::TVersuch {
  std::int32_t Rest = 0;
  int Erster = -1;                   // index of the first entry that gave a piece, -1: none
  std::uint32_t ErsterGenommen = 0;  // how many pieces that entry gave
};

TFahrkartenAutomat::TFahrkartenAutomat() {
  const auto Werte = WerteInRangfolge();
  for (int k = 0; k < AnzahlTypen; ++k) {
    const std::uint8_t v = Werte[k];
    // Up to 50 the coin is the handier piece, above it the banknote.
    const bool MuenzeZuerst = v <= 50;
    FRangfolge[2 * k] = TWechselgeldEintrag{v, MuenzeZuerst, 0};
    FRangfolge[2 * k + 1] = TWechselgeldEintrag{v, !MuenzeZuerst, 0};
  }
}

TFahrkartenAutomat::~TFahrkartenAutomat() = default;

std::uint32_t TFahrkartenAutomat::AnzahlMuenzen(std::int32_t Typ) const {
  if (!TypGueltig(Typ)) throw EUnbekannterMuenzenTypError("Es gibt keine Münzen vom Typ ", Typ, "");
  return Muenzen[Typ - 1];
}

std::uint32_t TFahrkartenAutomat::AnzahlScheine(std::int32_t Typ) const {
  if (!TypGueltig(Typ)) throw EUnbekannterScheinTypError("Es gibt keine Scheine vom Typ ", Typ, "");
  return Scheine[Typ - 1];
}

std::uint64_t TFahrkartenAutomat::AnzahlInsgesamt(std::int32_t Typ) const {
  const std::uint64_t Muenzanzahl = AnzahlMuenzen(Typ);  // coins first: their error wins
  return Muenzanzahl + AnzahlScheine(Typ);
}

void TFahrkartenAutomat::FahrkarteBestellen(std::int32_t Preis) {
  if (FPreis != 0) throw EFahrkartenError(TextBereitsBestellt);
  // A negative price would leave the inserted money above the price from the
  // start: the first piece would be handed back and the machine would pay the
  // price's amount out of its own stock as change.
  if (Preis < 0) throw EFahrkartenError(TextNegativerPreis);
  FPreis = Preis;
  FEingeworfen = 0;
  AnzahlEingeworfen = 0;
}

void TFahrkartenAutomat::MuenzeEinwerfen(std::int32_t Typ) { Einwerfen(Typ, true); }

void TFahrkartenAutomat::ScheinEinwerfen(std::int32_t Typ) { Einwerfen(Typ, false); }

void TFahrkartenAutomat::Einwerfen(std::int32_t Typ, bool IstMuenze) {
  // Every check runs before anything changes.
  if (IstMuenze) {
    if (!TypGueltig(Typ)) throw EUnbekannterMuenzenTypError("Es gibt keine Münzen vom Typ ", Typ, "");
    if (Muenzen[Typ - 1] == MaxStueckeProTyp)
      throw ESpeicherkapazitaetVomMuenzenTypVollError("Der Speicher für Münzen vom Typ ", Typ, " ist voll");
  } else {
    if (!TypGueltig(Typ)) throw EUnbekannterScheinTypError("Es gibt keine Scheine vom Typ ", Typ, "");
    if (Scheine[Typ - 1] == MaxStueckeProTyp)
      throw ESpeicherkapazitaetVomScheinenTypVollError("Der Speicher für Scheine vom Typ ", Typ, " ist voll");
  }
  if (FPreis == 0) throw EFahrkartenAutomatError(TextKeineBestellung);
  if (AnzahlEingeworfen >= MaxEingeworfen) throw EFahrkartenAutomatError(TextEingeworfenVoll);

  EingeworfenesStueckMerken(Typ, IstMuenze);
  if (IstMuenze)
    ++Muenzen[Typ - 1];
  else
    ++Scheine[Typ - 1];
  FEingeworfen += Typ;

  if (FEingeworfen == FPreis) {
    // Paid exactly. The sum stays visible until the next order.
    AnzahlEingeworfen = 0;
    FPreis = 0;
  } else if (FEingeworfen > FPreis) {
    WechselgeldAuszahlen();
  }
}

void TFahrkartenAutomat::EingeworfenesStueckMerken(std::int32_t Typ, bool IstMuenze) {
  if (AnzahlEingeworfen >= MaxEingeworfen) throw EFahrkartenAutomatError(TextEingeworfenVoll);
  EingeworfeneStuecke[AnzahlEingeworfen] = TEingeworfenesStueck{Typ, IstMuenze};
  ++AnzahlEingeworfen;
}

void TFahrkartenAutomat::MuenzeAuswerfen(std::int32_t Typ) {
  if (AnzahlMuenzen(Typ) == 0) throw EZuwenigMuenzenVorhandenError("Es sind keine Münzen vom Typ ", Typ, " vorhanden");
  --Muenzen[Typ - 1];
  if (!VirtuellerModus) ShowMessage("Münze ausgeworfen vom Typ: " + IntToStr(Typ));
}

void TFahrkartenAutomat::ScheinAuswerfen(std::int32_t Typ) {
  if (AnzahlScheine(Typ) == 0) throw EZuwenigScheineVorhandenError("Es sind keine Scheine vom Typ ", Typ, " vorhanden");
  --Scheine[Typ - 1];
  if (!VirtuellerModus) ShowMessage("Schein ausgeworfen vom Typ: " + IntToStr(Typ));
}

void TFahrkartenAutomat::StueckAuswerfen(const TEingeworfenesStueck& Stueck) {
  if (Stueck.IstMuenze)
    MuenzeAuswerfen(Stueck.Typ);
  else
    ScheinAuswerfen(Stueck.Typ);
}

void TFahrkartenAutomat::Stornieren() {
  FPreis = 0;
  FEingeworfen = 0;
  // Last inserted first. Each piece leaves the record as it is paid, so a
  // refund cut short by an exception never pays a piece twice.
  while (AnzahlEingeworfen > 0) {
    StueckAuswerfen(EingeworfeneStuecke[AnzahlEingeworfen - 1]);
    --AnzahlEingeworfen;
  }
}

TFahrkartenAutomat::TVersuch TFahrkartenAutomat::WechselgeldVersuch(const TRangfolge& Arbeitskopie) {
  TVersuch Versuch;
  Versuch.Rest = FEingeworfen - FPreis;
  for (int i = 0; i < AnzahlRangfolge; ++i) {
    const TWechselgeldEintrag& Eintrag = Arbeitskopie[i];
    const std::uint32_t& Bestand = Eintrag.IstMuenze ? Muenzen[Eintrag.Wert - 1] : Scheine[Eintrag.Wert - 1];
    // A piece is only taken while it fits, so Rest never goes below 0.
    while (Versuch.Rest >= Eintrag.Wert && Bestand > Eintrag.Reserve) {
      if (Eintrag.IstMuenze)
        MuenzeAuswerfen(Eintrag.Wert);
      else
        ScheinAuswerfen(Eintrag.Wert);
      Versuch.Rest -= Eintrag.Wert;
      if (Versuch.Erster < 0) Versuch.Erster = i;
      if (Versuch.Erster == i) ++Versuch.ErsterGenommen;
    }
  }
  return Versuch;
}

void TFahrkartenAutomat::WechselgeldAuszahlen() {
  if (FEingeworfen <= FPreis) throw EFahrkartenAutomatError(TextKeinWechselgeldNoetig);

  // Hand back every piece the price does not need, in insertion order, each
  // judged against the sum already reduced by the ones before it. A handed
  // back piece leaves the record so that a refund does not return it again.
  std::int32_t Behalten = 0;
  for (std::int32_t i = 0; i < AnzahlEingeworfen; ++i) {
    const TEingeworfenesStueck Stueck = EingeworfeneStuecke[i];
    if (FPreis < FEingeworfen - Stueck.Typ) {
      StueckAuswerfen(Stueck);
      FEingeworfen -= Stueck.Typ;
    } else {
      EingeworfeneStuecke[Behalten++] = Stueck;
    }
  }
  AnzahlEingeworfen = Behalten;

  // Greedy passes over the order of denominations, tried silently first.
  // When a pass leaves a remainder, the entry it used first has to keep one
  // more piece back and the pass is tried again from the saved stock.
  TRangfolge Arbeitskopie = FRangfolge;
  VirtuellenModusAktivieren();
  for (;;) {
    const TVersuch Versuch = WechselgeldVersuch(Arbeitskopie);
    if (!VirtuellerModus) break;  // the real pass has paid the change
    if (Versuch.Rest == 0) {
      // The trial came out exact: the same pass again, for real.
      VirtuellenModusDeaktivieren();
      continue;
    }
    if (Versuch.Erster < 0) {
      VirtuellenModusDeaktivieren();
      Stornieren();
      throw EFahrkartenAutomatError(TextKeinPassendesWechselgeld);
    }
    VirtuellenModusReaktivieren();
    TWechselgeldEintrag& Eintrag = Arbeitskopie[Versuch.Erster];
    const std::uint32_t Bestand =
        Eintrag.IstMuenze ? SicherungMuenzen[Eintrag.Wert - 1] : SicherungScheine[Eintrag.Wert - 1];
    // Holding back one more piece changes nothing as long as the entry still
    // has at least as many pieces to give as the pass took from it: the pass
    // would fail again in exactly the same way. So go straight to the first
    // count that leaves the entry one piece short of what it gave. Neither
    // value can pass the store's size, since the entry gave a piece above
    // its count.
    const std::uint32_t NaechsteAenderung = Bestand - Versuch.ErsterGenommen + 1;
    Eintrag.Reserve = std::max(Eintrag.Reserve + 1, NaechsteAenderung);
  }

  FPreis = 0;
  FEingeworfen = 0;
  AnzahlEingeworfen = 0;
}

void TFahrkartenAutomat::VirtuellenModusAktivieren() {
  if (VirtuellerModus)
    throw EFahrkartenAutomatError("Es ist nicht möglich im virtuellen Modus denselben zu aktivieren");
  VirtuellerModus = true;
  SicherungMuenzen = Muenzen;
  SicherungScheine = Scheine;
}

void TFahrkartenAutomat::VirtuellenModusReaktivieren() {
  if (!VirtuellerModus)
    throw EFahrkartenAutomatError("Es ist nicht möglich eine deaktivierten virtuellen Modus zu reaktivieren");
  Muenzen = SicherungMuenzen;
  Scheine = SicherungScheine;
}

void TFahrkartenAutomat::VirtuellenModusDeaktivieren() {
  if (!VirtuellerModus)
    throw EFahrkartenAutomatError(
        "Es ist nicht möglich den virtuellen Modus zu deaktivieren, wenn er es schon ist");
  VirtuellerModus = false;
  Muenzen = SicherungMuenzen;
  Scheine = SicherungScheine;
}

bool TFahrkartenAutomat::WechselgeldImmerMoeglich() const {
  // Coins and banknotes count alike here; 64 bits hold two full stores.
  std::array<std::uint64_t, AnzahlTypen + 1> A{};  // [Typ], [0] unused
  for (int t = 1; t <= AnzahlTypen; ++t) A[t] = AnzahlInsgesamt(t);

  // No change above 99 is ever needed: the pieces before the last one of an
  // order add up to less than the price, and no piece is worth more than 100.
  for (int n = 1; n <= 99; ++n) {
    // A piece of exactly this value.
    if (A[n] > 0) continue;

    // Enough pieces of one value that divides the amount. Since k divides n,
    // k * A[k] >= n is A[k] >= n / k, which cannot overflow.
    bool Teilbar = false;
    for (int k = 1; k < n && !Teilbar; ++k) Teilbar = n % k == 0 && A[k] >= static_cast<std::uint64_t>(n / k);
    if (Teilbar) continue;

    if (!BetragGierigZahlbar(A, n)) return false;
  }
  return true;
}

bool TFahrkartenAutomat::BetragGierigZahlbar(const std::array<std::uint64_t, AnzahlTypen + 1>& A, int n) {
  // Greedy from the largest smaller value down, with hold-back counts as in
  // the change payment: the value used first in a failed pass keeps more
  // back, until a pass is exact or takes nothing at all. A raised count that
  // still leaves that value as many pieces as the pass took repeats the same
  // pass, so the count jumps past those repeats.
  std::array<std::uint64_t, AnzahlTypen + 1> R{};  // [Typ]
  for (;;) {
    std::uint64_t Rest = static_cast<std::uint64_t>(n);
    int Erster = 0;
    std::uint64_t ErsterGenommen = 0;
    for (int t = n - 1; t >= 1; --t) {
      if (static_cast<std::uint64_t>(t) > Rest || A[t] <= R[t]) continue;
      const std::uint64_t Genommen = std::min(Rest / t, A[t] - R[t]);
      Rest -= Genommen * t;
      if (Erster == 0) {
        Erster = t;
        ErsterGenommen = Genommen;
      }
    }
    if (Rest == 0) return true;
    if (Erster == 0) return false;
    R[Erster] = std::max(R[Erster] + 1, A[Erster] - ErsterGenommen + 1);
  }
}
