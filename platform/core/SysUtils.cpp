/*
 * Raises the silent abort and does signed 32-bit arithmetic that ends in an exception where the
 * result would overflow.
 */
#include "SysUtils.h"

void Abort() { throw EAbort(); }

std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
