#pragma once
// A small set of enumeration values (at most 32 members), as the class
// library's set types: TShiftState, TFontStyles, TAnchors, ...; and TByteSet,
// the set of all 256 byte values.

#include <cstdint>
#include <initializer_list>

template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }

  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TSet& operator<<(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& operator>>(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
  constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
  friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

  constexpr std::uint32_t Bits() const { return bits_; }
  static constexpr TSet FromBits(std::uint32_t bits) {
    TSet s;
    s.bits_ = bits;
    return s;
  }

 private:
  static constexpr std::uint32_t Bit(E e) { return std::uint32_t(1) << static_cast<unsigned>(e); }
  std::uint32_t bits_ = 0;
};

// A set of byte values, as the class library's `set of Byte` / set of
// characters: all 256 values can be members.
class TByteSet {
 public:
  constexpr TByteSet() = default;
  constexpr TByteSet(std::initializer_list<unsigned char> items) {
    for (unsigned char b : items) *this << b;
  }
  // Every byte of a text (a string literal's bytes, without its end zero).
  template <typename Text>
  static constexpr TByteSet Of(const Text& text) {
    TByteSet s;
    for (char c : text) s << static_cast<unsigned char>(c);
    return s;
  }

  constexpr bool Contains(unsigned char b) const { return (words_[b >> 6] >> (b & 63)) & 1u; }
  constexpr bool Empty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
  constexpr int Count() const {
    int n = 0;
    for (std::uint64_t w : words_)
      for (; w; w &= w - 1) ++n;
    return n;
  }
  constexpr TByteSet& operator<<(unsigned char b) {
    words_[b >> 6] |= std::uint64_t{1} << (b & 63);
    return *this;
  }
  constexpr TByteSet& operator>>(unsigned char b) {
    words_[b >> 6] &= ~(std::uint64_t{1} << (b & 63));
    return *this;
  }
  constexpr TByteSet operator+(const TByteSet& o) const { return Combine(o, [](auto a, auto b) { return a | b; }); }
  constexpr TByteSet operator-(const TByteSet& o) const { return Combine(o, [](auto a, auto b) { return a & ~b; }); }
  constexpr TByteSet operator*(const TByteSet& o) const { return Combine(o, [](auto a, auto b) { return a & b; }); }
  friend constexpr bool operator==(const TByteSet&, const TByteSet&) = default;

 private:
  template <typename Op>
  constexpr TByteSet Combine(const TByteSet& o, Op op) const {
    TByteSet r;
    for (int i = 0; i < 4; ++i) r.words_[i] = op(words_[i], o.words_[i]);
    return r;
  }
  std::uint64_t words_[4] = {0, 0, 0, 0};
};
