#pragma once
// The exception family of the class library. Every exception carries its
// message text (Windows-1252); the silent abort carries none and is never
// shown to the user.

#include "AnsiString.h"

#include <cstdint>
#include <exception>
#include <limits>

class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  ~Exception() override = default;

  const AnsiString& Message() const { return message_; }
  void SetMessage(AnsiString message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

// Ends an operation without a message: nobody shows it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation abgebrochen") {}
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EIntError : public Exception {
 public:
  using Exception::Exception;
};

class ERangeError : public EIntError {
 public:
  ERangeError() : EIntError("Fehler bei Bereichsprüfung") {}
};

class EIntOverflow : public EIntError {
 public:
  EIntOverflow() : EIntError("Integerüberlauf") {}
};

class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Ungültige Typumwandlung") {}
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void Abort();

// Assignment into a narrower integer as a range-checked build does it:
// a value that does not fit raises ERangeError.
template <typename Narrow, typename Wide>
Narrow RangeChecked(Wide value) {
  if (value < static_cast<Wide>(std::numeric_limits<Narrow>::min()) ||
      value > static_cast<Wide>(std::numeric_limits<Narrow>::max()))
    throw ERangeError();
  return static_cast<Narrow>(value);
}

// Signed 32-bit arithmetic with overflow checking: EIntOverflow on overflow.
std::int32_t CheckedMul(std::int32_t a, std::int32_t b);
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
