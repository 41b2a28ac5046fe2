#pragma once
// Helpers for the machine's tests: a machine whose stock and inner steps a
// test can reach, a recorder for the message boxes, and a catcher that hands
// back the exception an operation raised.

#include "Dialogs.h"
#include "FahrkartenAutomat.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

class TPruefAutomat : public TFahrkartenAutomat {
 public:
  using TFahrkartenAutomat::BetragGierigZahlbar;
  using TFahrkartenAutomat::MuenzeAuswerfen;
  using TFahrkartenAutomat::ScheinAuswerfen;
  using TFahrkartenAutomat::VirtuellenModusAktivieren;
  using TFahrkartenAutomat::VirtuellenModusDeaktivieren;
  using TFahrkartenAutomat::VirtuellenModusReaktivieren;
  using TFahrkartenAutomat::WechselgeldAuszahlen;

  // The stock as a service technician would fill it, without orders.
  void MuenzenSetzen(int Typ, std::uint32_t Anzahl) { Muenzen.at(Typ - 1) = Anzahl; }
  void ScheineSetzen(int Typ, std::uint32_t Anzahl) { Scheine.at(Typ - 1) = Anzahl; }
  const std::array<std::uint32_t, 100>& MuenzBestand() const { return Muenzen; }
  const std::array<std::uint32_t, 100>& ScheinBestand() const { return Scheine; }

  std::int32_t EingeworfeneStueckzahl() const { return AnzahlEingeworfen; }
  bool ImVirtuellenModus() const { return VirtuellerModus; }
};

// Records the text of every message box while it lives; each box is
// answered with OK at once.
class TMeldungsRecorder {
 public:
  TMeldungsRecorder()
      : vorher_(SetMessageBoxPresenter([this](const AnsiString& text, const AnsiString&, unsigned) {
          Texte.push_back(text);
          return IDOK;
        })) {}
  ~TMeldungsRecorder() { SetMessageBoxPresenter(std::move(vorher_)); }
  TMeldungsRecorder(const TMeldungsRecorder&) = delete;
  TMeldungsRecorder& operator=(const TMeldungsRecorder&) = delete;

  // The texts seen so far; the record starts afresh.
  std::vector<AnsiString> Abholen() { return std::exchange(Texte, {}); }

  std::vector<AnsiString> Texte;

 private:
  MessageBoxPresenter vorher_;
};

// The exception of type E that Aktion raised, or nothing when it raised
// none. An exception of another type passes on and fails the test.
template <class E, class F>
std::optional<E> Ausgeloest(F&& Aktion) {
  try {
    Aktion();
  } catch (const E& e) {
    return e;
  }
  return std::nullopt;
}

inline AnsiString MuenzMeldung(int Typ) { return "Münze ausgeworfen vom Typ: " + IntToStr(Typ); }
inline AnsiString ScheinMeldung(int Typ) { return "Schein ausgeworfen vom Typ: " + IntToStr(Typ); }
