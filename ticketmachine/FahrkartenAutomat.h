#pragma once
// The ticket vending machine: its stock of coins and banknotes, one open
// order at a time, change paid out of its own stock, refund on cancellation.
//
// There are 100 coin types and 100 banknote types, numbered 1 to 100; a piece
// is worth its type number in whole money units. Every refused operation
// raises an exception of FahrkartenAutomatFehler.h and changes nothing. The
// only output of the machine itself is one message box (ShowMessage) for
// every piece it really pays out.

#include "FahrkartenAutomatFehler.h"

#include <array>
#include <cstdint>

// One piece inserted for the current order.
struct TEingeworfenesStueck {
  std::int32_t Typ = 0;
  bool IstMuenze = true;
};

// One entry of the order in which change is paid out.
struct TWechselgeldEintrag {
  std::uint8_t Wert = 0;  // type number 1..100
  bool IstMuenze = true;
  // How many pieces of this kind and type a change search must leave in
  // stock. A search may have to hold back nearly a whole store, so the count
  // is as wide as a store (a byte would wrap after 255 and search forever).
  std::uint32_t Reserve = 0;
};

class TFahrkartenAutomat {
 public:
  static constexpr int AnzahlTypen = 100;
  static constexpr int AnzahlRangfolge = 2 * AnzahlTypen;
  static constexpr int MaxEingeworfen = 100;
  // A store holding this many pieces of one kind and type is full.
  static constexpr std::uint32_t MaxStueckeProTyp = 4294967295u;

  using TRangfolge = std::array<TWechselgeldEintrag, AnzahlRangfolge>;

  TFahrkartenAutomat();
  virtual ~TFahrkartenAutomat();

  // Stock of one type; a type outside 1..100 raises the unknown-type error.
  std::uint32_t AnzahlMuenzen(std::int32_t Typ) const;
  std::uint32_t AnzahlScheine(std::int32_t Typ) const;
  // Coins and banknotes of the type together. Two full stores hold more
  // than 32 bits can count, so the sum is 64 bits wide.
  std::uint64_t AnzahlInsgesamt(std::int32_t Typ) const;

  // Opens an order. A price of 0 opens none; a negative price is refused.
  void FahrkarteBestellen(std::int32_t Preis);
  void MuenzeEinwerfen(std::int32_t Typ);
  void ScheinEinwerfen(std::int32_t Typ);
  // Ends the order and pays back every recorded piece, last inserted first.
  void Stornieren();

  // Whether every change amount from 1 to 99 can be paid out of the stock,
  // coins and banknotes taken together. A warning only: the real change
  // search follows Rangfolge and may still fail.
  bool WechselgeldImmerMoeglich() const;

  // Price of the open order (0: none) and the money inserted for it.
  std::int32_t Preis() const { return FPreis; }
  std::int32_t Eingeworfen() const { return FEingeworfen; }

  // The fixed order of denominations in which change is paid.
  const TRangfolge& Rangfolge() const { return FRangfolge; }

 protected:
  void EingeworfenesStueckMerken(std::int32_t Typ, bool IstMuenze);
  void MuenzeAuswerfen(std::int32_t Typ);
  void ScheinAuswerfen(std::int32_t Typ);
  void WechselgeldAuszahlen();
  void VirtuellenModusAktivieren();
  void VirtuellenModusReaktivieren();
  void VirtuellenModusDeaktivieren();
  // The third test of WechselgeldImmerMoeglich for amount n: a greedy search
  // over the values n-1 down to 1 with hold-back counts. A[t] is the number
  // of pieces of value t, coins and banknotes together; A[0] is unused.
  static bool BetragGierigZahlbar(const std::array<std::uint64_t, AnzahlTypen + 1>& A, int n);

  std::int32_t FEingeworfen = 0;
  std::int32_t FPreis = 0;
  std::array<TEingeworfenesStueck, MaxEingeworfen> EingeworfeneStuecke{};  // [0] is the first
  std::int32_t AnzahlEingeworfen = 0;
  std::array<std::uint32_t, AnzahlTypen> Muenzen{};  // [Typ - 1]
  std::array<std::uint32_t, AnzahlTypen> Scheine{};  // [Typ - 1]
  TRangfolge FRangfolge{};
  bool VirtuellerModus = false;
  std::array<std::uint32_t, AnzahlTypen> SicherungMuenzen{};
  std::array<std::uint32_t, AnzahlTypen> SicherungScheine{};

 private:
  struct TVersuch;
  TVersuch WechselgeldVersuch(const TRangfolge& Arbeitskopie);
  void StueckAuswerfen(const TEingeworfenesStueck& Stueck);
  void Einwerfen(std::int32_t Typ, bool IstMuenze);
};
