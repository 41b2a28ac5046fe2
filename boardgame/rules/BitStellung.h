#pragma once
// A position as three 49-bit boards, for the places that look at millions of
// positions: the reachable-field analysis and the computer's search.
//
// Bit 7x + y stands for field (x, y), the same order as the field bytes of
// TSpielFeldC, so walking the bits upwards visits the fields column by column
// and, inside a column, row by row.
//
// Every operation here gives exactly what the byte form gives; the byte form
// stays the reference for the rules.

#include "SpielFeld.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>

namespace bitstellung {

constexpr int Index(int x, int y) { return 7 * x + y; }
constexpr std::uint64_t Bit(int x, int y) { return std::uint64_t{1} << Index(x, y); }

constexpr std::uint64_t Brett = (std::uint64_t{1} << 49) - 1;

constexpr std::uint64_t Zeile(int y) {
  std::uint64_t m = 0;
  for (int x = 0; x < 7; ++x) m |= Bit(x, y);
  return m;
}
constexpr std::uint64_t Spalte(int x) { return std::uint64_t{0x7F} << (7 * x); }

constexpr std::uint64_t OhneZeile1 = Brett & ~Zeile(0);
constexpr std::uint64_t OhneZeile7 = Brett & ~Zeile(6);
constexpr std::uint64_t Rand = Zeile(0) | Zeile(6) | Spalte(0) | Spalte(6);
constexpr std::uint64_t Thron = Bit(ThronX, ThronY);
constexpr std::uint64_t NebenThron =
    Bit(ThronX - 1, ThronY) | Bit(ThronX + 1, ThronY) | Bit(ThronX, ThronY - 1) | Bit(ThronX, ThronY + 1);

constexpr std::uint64_t Zentrum = [] {
  std::uint64_t m = 0;
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) m |= Bit(x, y);
  return m;
}();

// The orthogonal neighbours of every field of b, on the board.
constexpr std::uint64_t Nachbarn(std::uint64_t b) {
  return ((b & OhneZeile7) << 1) | ((b & OhneZeile1) >> 1) | ((b << 7) & Brett) | (b >> 7);
}

// One step of a fill: the fields of r and their empty neighbours. The row
// masks keep a step along a column from running into the next column, and
// the empty fields keep the steps along a row on the board.
struct TLeer {
  std::uint64_t alle, ohneZeile1, ohneZeile7;
  explicit TLeer(std::uint64_t leer) : alle(leer), ohneZeile1(leer & OhneZeile1), ohneZeile7(leer & OhneZeile7) {}
};

inline std::uint64_t Schritt(std::uint64_t r, const TLeer& leer) {
  return r | ((r << 1) & leer.ohneZeile1) | ((r >> 1) & leer.ohneZeile7) | (((r << 7) | (r >> 7)) & leer.alle);
}

// The fields of each party's pieces and every empty field connected to them
// through empty fields, one fill after the other in plain 64-bit words.
inline void ErreichbarEinfach(std::uint64_t schwarz, std::uint64_t weiss, std::uint64_t leerFelder,
                              std::uint64_t& schwarzErreicht, std::uint64_t& weissErreicht) {
  const TLeer leer(leerFelder);
  std::uint64_t rs = schwarz, rw = weiss;
  for (std::uint64_t n; (n = Schritt(rs, leer)) != rs;) rs = n;
  for (std::uint64_t n; (n = Schritt(rw, leer)) != rw;) rw = n;
  schwarzErreicht = rs;
  weissErreicht = rw;
}

// The same fills, as the search needs them millions of times: both parties
// in one 128-bit register where the processor has them. Most positions are
// filled after three steps, which run without a test, so that the loop's
// exit is rarely mispredicted.
[[gnu::always_inline]] inline void Erreichbar(std::uint64_t schwarz, std::uint64_t weiss, std::uint64_t leerFelder,
                                              std::uint64_t& schwarzErreicht, std::uint64_t& weissErreicht) {
#if defined(__SSE2__)
  const __m128i alle = _mm_set1_epi64x(static_cast<long long>(leerFelder));
  const __m128i ohne1 = _mm_set1_epi64x(static_cast<long long>(leerFelder & OhneZeile1));
  const __m128i ohne7 = _mm_set1_epi64x(static_cast<long long>(leerFelder & OhneZeile7));
  auto schritt = [&](__m128i r) {
    const __m128i spalte = _mm_or_si128(_mm_and_si128(_mm_slli_epi64(r, 1), ohne1),
                                        _mm_and_si128(_mm_srli_epi64(r, 1), ohne7));
    const __m128i zeile = _mm_and_si128(_mm_or_si128(_mm_slli_epi64(r, 7), _mm_srli_epi64(r, 7)), alle);
    return _mm_or_si128(r, _mm_or_si128(spalte, zeile));
  };
  __m128i r = _mm_set_epi64x(static_cast<long long>(weiss), static_cast<long long>(schwarz));
  r = schritt(schritt(schritt(r)));
  for (;;) {
    const __m128i n = schritt(r);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(n, r)) == 0xFFFF) [[likely]]
      break;
    r = n;
  }
  schwarzErreicht = static_cast<std::uint64_t>(_mm_cvtsi128_si64(r));
  weissErreicht = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(r, r)));
#else
  ErreichbarEinfach(schwarz, weiss, leerFelder, schwarzErreicht, weissErreicht);
#endif
}

// Central fields count 1, all others 2.
constexpr int GewichteteFelder(std::uint64_t felder) {
  return 2 * std::popcount(felder) - std::popcount(felder & Zentrum);
}

struct TBitStellung {
  std::uint64_t Schwarz = 0;  // besiegers
  std::uint64_t Getreue = 0;  // defenders
  std::uint64_t Koenig = 0;   // the king (at most one bit in a real game)
  unsigned char Status = stWeissAmZug;

  std::uint64_t Weiss() const { return Getreue | Koenig; }
  std::uint64_t Besetzt() const { return Schwarz | Getreue | Koenig; }

  bool operator==(const TBitStellung&) const = default;
};

TBitStellung AusSpielFeld(const TSpielFeldC& s);
// Writes the 49 field bytes (the state is not touched).
void FelderSchreiben(const TBitStellung& b, unsigned char (&Feld)[7][7]);
void InSpielFeld(const TBitStellung& b, TSpielFeldC& s);

inline void FelderAnalysieren(const TBitStellung& b, int& WeissFiguren, int& SchwarzFiguren,
                              int& WeissFelder, int& SchwarzFelder, bool Gewichtet) {
  const std::uint64_t weiss = b.Weiss();
  std::uint64_t rs, rw;
  Erreichbar(b.Schwarz, weiss, Brett & ~(b.Schwarz | weiss), rs, rw);
  WeissFiguren = std::popcount(weiss);
  SchwarzFiguren = std::popcount(b.Schwarz);
  WeissFelder = Gewichtet ? GewichteteFelder(rw) : std::popcount(rw);
  SchwarzFelder = Gewichtet ? GewichteteFelder(rs) : std::popcount(rs);
}

[[gnu::always_inline]] inline int Bewerten(const TBitStellung& b) {
  const std::uint64_t weiss = b.Weiss();
  std::uint64_t rs, rw;
  Erreichbar(b.Schwarz, weiss, Brett & ~(b.Schwarz | weiss), rs, rw);
  int wert = 3 * std::popcount(weiss) + GewichteteFelder(rw) - 3 * std::popcount(b.Schwarz) -
             GewichteteFelder(rs) + 48;
  if (b.Status == stWeissGewonnen) wert += 500;
  if (b.Status == stSchwarzGewonnen) wert -= 500;
  return wert;
}

// Neighbour fields that take part in captures after a move onto a field: for
// each direction (towards G, towards A, towards row 7, towards row 1) the
// neighbour, but only when the field beyond it is on the board too.
struct TSchlagNachbarn {
  std::uint64_t Richtung[4];
  std::uint64_t Alle;
};

struct TTabellen {
  TSchlagNachbarn Schlag[49];
  std::uint64_t Nachbar[49];  // all orthogonal neighbours on the board
};

inline constexpr TTabellen Tabellen = [] {
  TTabellen t{};
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      const int i = Index(x, y);
      TSchlagNachbarn& s = t.Schlag[i];
      s.Richtung[0] = x < 5 ? Bit(x + 1, y) : 0;
      s.Richtung[1] = x > 1 ? Bit(x - 1, y) : 0;
      s.Richtung[2] = y < 5 ? Bit(x, y + 1) : 0;
      s.Richtung[3] = y > 1 ? Bit(x, y - 1) : 0;
      s.Alle = s.Richtung[0] | s.Richtung[1] | s.Richtung[2] | s.Richtung[3];
      t.Nachbar[i] = Nachbarn(Bit(x, y));
    }
  return t;
}();

// A black move from field index `von` to `nach`, with captures, king capture
// and change of turn; the same result as TSpielFeldC::ZugDurchfuehren.
inline void SchwarzZiehen(TBitStellung& b, int von, int nach) {
  const std::uint64_t ziel = std::uint64_t{1} << nach;
  b.Schwarz ^= (std::uint64_t{1} << von) | ziel;
  const TSchlagNachbarn& s = Tabellen.Schlag[nach];
  // A defender between the arriving besieger and another besieger falls.
  const std::uint64_t geschlagen = (s.Richtung[0] & b.Getreue & (b.Schwarz >> 7)) |
                                   (s.Richtung[1] & b.Getreue & (b.Schwarz << 7)) |
                                   (s.Richtung[2] & b.Getreue & (b.Schwarz >> 1)) |
                                   (s.Richtung[3] & b.Getreue & (b.Schwarz << 1));
  b.Getreue &= ~geschlagen;
  if ((s.Alle & b.Koenig) != 0) [[unlikely]] {
    // The last direction that finds a king names the candidate.
    std::uint64_t kandidat = 0;
    for (std::uint64_t r : s.Richtung)
      if ((r & b.Koenig) != 0) kandidat = r;
    const int k = std::countr_zero(kandidat);
    const int zahl = std::popcount(Tabellen.Nachbar[k] & b.Schwarz) + ((kandidat & NebenThron) != 0 ? 1 : 0);
    if (zahl >= 4) {
      b.Koenig &= ~kandidat;
      b.Status = stSchwarzGewonnen;
      return;
    }
  }
  if (b.Status == stSchwarzAmZug)
    b.Status = stWeissAmZug;
  else if (b.Status == stWeissAmZug)
    b.Status = stSchwarzAmZug;
}

// A white move (defender or king) from `von` to `nach`.
inline void WeissZiehen(TBitStellung& b, int von, int nach) {
  const std::uint64_t start = std::uint64_t{1} << von;
  const std::uint64_t ziel = std::uint64_t{1} << nach;
  const bool koenig = (b.Koenig & start) != 0;
  if (koenig)
    b.Koenig ^= start | ziel;
  else
    b.Getreue ^= start | ziel;
  const std::uint64_t weiss = b.Getreue | b.Koenig;
  const TSchlagNachbarn& s = Tabellen.Schlag[nach];
  // A besieger between the arriving piece and a white piece falls; the king
  // encloses like any white piece.
  const std::uint64_t geschlagen = (s.Richtung[0] & b.Schwarz & (weiss >> 7)) |
                                   (s.Richtung[1] & b.Schwarz & (weiss << 7)) |
                                   (s.Richtung[2] & b.Schwarz & (weiss >> 1)) |
                                   (s.Richtung[3] & b.Schwarz & (weiss << 1));
  b.Schwarz &= ~geschlagen;
  if (koenig && (ziel & Rand) != 0) {
    b.Status = stWeissGewonnen;
    return;
  }
  if (b.Status == stSchwarzAmZug)
    b.Status = stWeissAmZug;
  else if (b.Status == stWeissAmZug)
    b.Status = stSchwarzAmZug;
}

}  // namespace bitstellung
