#pragma once
// The exception family of the ticket machine. Every refused operation of the
// machine raises one of these; their only payload is the German message text
// and, for coin and banknote problems, the type number concerned.

#include "AnsiString.h"
#include "SysUtils.h"

#include <cstdint>

class EFahrkartenAutomatError : public Exception {
 public:
  using Exception::Exception;
};

// Problems with one coin type. The message is Meldung + Typ in decimal +
// MeldungsEnde, so that the text always names the type it speaks of.
class EMuenzError : public EFahrkartenAutomatError {
 public:
  EMuenzError(const AnsiString& Meldung, std::int32_t Typ, const AnsiString& MeldungsEnde)
      : EFahrkartenAutomatError(Meldung + IntToStr(Typ) + MeldungsEnde), Typ(Typ) {}

  std::int32_t Typ;
};

class EUnbekannterMuenzenTypError : public EMuenzError {
 public:
  using EMuenzError::EMuenzError;
};

class EZuwenigMuenzenVorhandenError : public EMuenzError {
 public:
  using EMuenzError::EMuenzError;
};

class ESpeicherkapazitaetVomMuenzenTypVollError : public EMuenzError {
 public:
  using EMuenzError::EMuenzError;
};

// Problems with one banknote type; the message is built as for coins.
class EScheinError : public EFahrkartenAutomatError {
 public:
  EScheinError(const AnsiString& Meldung, std::int32_t Typ, const AnsiString& MeldungsEnde)
      : EFahrkartenAutomatError(Meldung + IntToStr(Typ) + MeldungsEnde), Typ(Typ) {}

  std::int32_t Typ;
};

class EUnbekannterScheinTypError : public EScheinError {
 public:
  using EScheinError::EScheinError;
};

class EZuwenigScheineVorhandenError : public EScheinError {
 public:
  using EScheinError::EScheinError;
};

class ESpeicherkapazitaetVomScheinenTypVollError : public EScheinError {
 public:
  using EScheinError::EScheinError;
};

// Problems with the order itself.
class EFahrkartenError : public EFahrkartenAutomatError {
 public:
  using EFahrkartenAutomatError::EFahrkartenAutomatError;
};
