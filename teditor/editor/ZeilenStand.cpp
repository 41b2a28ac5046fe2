#include "ZeilenStand.h"

#include "SysUtils.h"

#include <algorithm>
#include <climits>
#include <cstring>

// A leaf holds its lines packed into one string; `enden` is where each line
// ends in it. An inner node has both children and no lines of its own. The
// tree is an AVL tree over the leaves: the heights of two siblings differ by
// at most one.
struct TZeilenStand::Knoten {
  int hoehe = 1;  // a leaf is 1
  int zeilen = 0;
  std::int64_t zeichen = 0;  // sum of (line length + 2)
  int laengste = 0;
  Ref links, rechts;
  std::string daten;
  std::vector<std::uint32_t> enden;

  bool Blatt() const { return !links; }
  std::string_view Zeile(int i) const {
    const std::uint32_t anfang = i == 0 ? 0 : enden[static_cast<std::size_t>(i - 1)];
    return std::string_view(daten.data() + anfang, enden[static_cast<std::size_t>(i)] - anfang);
  }
};

namespace {

using Knoten = TZeilenStand::Knoten;
using Ref = TZeilenStand::Ref;

// A chunk is closed when it reaches either limit; a line longer than the
// byte limit lies in a chunk of its own. A rebuilt piece below a quarter of
// both limits takes in a neighbouring chunk, so chunks do not crumble.
constexpr std::size_t kMaxZeilen = 64;
constexpr std::size_t kMaxBytes = 4096;

int Hoehe(const Ref& k) { return k ? k->hoehe : 0; }

Ref Verbinde(Ref links, Ref rechts) {
  auto k = std::make_shared<Knoten>();
  k->hoehe = 1 + std::max(links->hoehe, rechts->hoehe);
  if (links->zeilen > INT_MAX - rechts->zeilen) throw EStringListError("Zu viele Zeilen");
  k->zeilen = links->zeilen + rechts->zeilen;
  k->zeichen = links->zeichen + rechts->zeichen;
  k->laengste = std::max(links->laengste, rechts->laengste);
  k->links = std::move(links);
  k->rechts = std::move(rechts);
  return k;
}

// A node of two trees whose heights differ by at most two, rotated so that
// they differ by at most one.
Ref Ausgleichen(const Ref& l, const Ref& r) {
  if (Hoehe(l) > Hoehe(r) + 1) {
    if (Hoehe(l->links) >= Hoehe(l->rechts)) return Verbinde(l->links, Verbinde(l->rechts, r));
    return Verbinde(Verbinde(l->links, l->rechts->links), Verbinde(l->rechts->rechts, r));
  }
  if (Hoehe(r) > Hoehe(l) + 1) {
    if (Hoehe(r->rechts) >= Hoehe(r->links)) return Verbinde(Verbinde(l, r->links), r->rechts);
    return Verbinde(Verbinde(l, r->links->links), Verbinde(r->links->rechts, r->rechts));
  }
  return Verbinde(l, r);
}

// The lines of l followed by those of r. Costs the difference of heights.
Ref Aneinander(const Ref& l, const Ref& r) {
  if (!l) return r;
  if (!r) return l;
  if (Hoehe(l) > Hoehe(r) + 1) return Ausgleichen(l->links, Aneinander(l->rechts, r));
  if (Hoehe(r) > Hoehe(l) + 1) return Ausgleichen(Aneinander(l, r->links), r->rechts);
  return Verbinde(l, r);
}

// Packs lines into chunks, in order. The lines of a chunk are gathered as
// views first and copied once, into a string of exactly their size; the
// views must stay valid until Baum().
class TBlattBauer {
 public:
  void Zeile(std::string_view z) {
    if (z.size() > static_cast<std::size_t>(INT_MAX)) throw EStringListError("Zeile zu lang");
    if (!offen_.empty() && (offen_.size() >= kMaxZeilen || bytes_ + z.size() > kMaxBytes)) Abschliessen();
    offen_.push_back(z);
    bytes_ += z.size();
  }

  Ref Baum() {
    Abschliessen();
    if (blaetter_.empty()) return nullptr;
    return Ausgewogen(0, blaetter_.size());
  }

 private:
  void Abschliessen() {
    if (offen_.empty()) return;
    auto k = std::make_shared<Knoten>();
    k->zeilen = static_cast<int>(offen_.size());
    k->daten.resize(bytes_);
    k->enden.reserve(offen_.size());
    std::size_t ende = 0;
    for (std::string_view z : offen_) {
      if (!z.empty()) std::memcpy(k->daten.data() + ende, z.data(), z.size());
      ende += z.size();
      k->enden.push_back(static_cast<std::uint32_t>(ende));
      k->zeichen += static_cast<std::int64_t>(z.size()) + 2;
      k->laengste = std::max(k->laengste, static_cast<int>(z.size()));
    }
    blaetter_.push_back(std::move(k));
    offen_.clear();
    bytes_ = 0;
  }

  Ref Ausgewogen(std::size_t von, std::size_t bis) {
    if (bis - von == 1) return blaetter_[von];
    const std::size_t mitte = von + (bis - von) / 2;
    return Verbinde(Ausgewogen(von, mitte), Ausgewogen(mitte, bis));
  }

  std::vector<Ref> blaetter_;
  std::vector<std::string_view> offen_;
  std::size_t bytes_ = 0;
};

// The first `n` lines and the rest. Callers split between chunks; a split
// inside one would pack both halves anew.
std::pair<Ref, Ref> Teilen(const Ref& k, int n) {
  if (!k || n <= 0) return {nullptr, k};
  if (n >= k->zeilen) return {k, nullptr};
  if (k->Blatt()) {
    TBlattBauer vorne, hinten;
    for (int i = 0; i < k->zeilen; ++i) (i < n ? vorne : hinten).Zeile(k->Zeile(i));
    return {vorne.Baum(), hinten.Baum()};
  }
  if (n <= k->links->zeilen) {
    auto [a, b] = Teilen(k->links, n);
    return {a, Aneinander(b, k->rechts)};
  }
  auto [a, b] = Teilen(k->rechts, n - k->links->zeilen);
  return {Aneinander(k->links, a), b};
}

// The chunk holding line `index` and the index of its first line.
const Knoten* BlattMitZeile(const Knoten* k, int index, int& anfang) {
  anfang = 0;
  while (!k->Blatt()) {
    if (index < k->links->zeilen) {
      k = k->links.get();
    } else {
      index -= k->links->zeilen;
      anfang += k->links->zeilen;
      k = k->rechts.get();
    }
  }
  return k;
}

// Walks the chunks from the one holding line `index` on; `schritt` gets each
// chunk with the first line to use and answers whether to go on.
template <typename Schritt>
void BlaetterAb(const Ref& wurzel, int index, Schritt schritt) {
  if (!wurzel || index >= wurzel->zeilen) return;
  std::vector<const Knoten*> weg;
  const Knoten* k = wurzel.get();
  while (!k->Blatt()) {
    if (index < k->links->zeilen) {
      weg.push_back(k->rechts.get());
      k = k->links.get();
    } else {
      index -= k->links->zeilen;
      k = k->rechts.get();
    }
  }
  for (;;) {
    if (!schritt(*k, index)) return;
    index = 0;
    if (weg.empty()) return;
    k = weg.back();
    weg.pop_back();
    while (!k->Blatt()) {
      weg.push_back(k->rechts.get());
      k = k->links.get();
    }
  }
}

bool Pruefen(const Knoten& k) {
  if (k.Blatt()) {
    std::int64_t zeichen = 0;
    int laengste = 0;
    for (int i = 0; i < static_cast<int>(k.enden.size()); ++i) {
      zeichen += static_cast<std::int64_t>(k.Zeile(i).size()) + 2;
      laengste = std::max(laengste, static_cast<int>(k.Zeile(i).size()));
    }
    return k.hoehe == 1 && !k.enden.empty() && k.zeilen == static_cast<int>(k.enden.size()) &&
           k.zeichen == zeichen && k.laengste == laengste && k.enden.back() == k.daten.size();
  }
  const Knoten& l = *k.links;
  const Knoten& r = *k.rechts;
  return std::abs(l.hoehe - r.hoehe) <= 1 && k.hoehe == 1 + std::max(l.hoehe, r.hoehe) &&
         k.zeilen == l.zeilen + r.zeilen && k.zeichen == l.zeichen + r.zeichen &&
         k.laengste == std::max(l.laengste, r.laengste) && Pruefen(l) && Pruefen(r);
}

int ZaehleBlaetter(const Knoten& k) { return k.Blatt() ? 1 : ZaehleBlaetter(*k.links) + ZaehleBlaetter(*k.rechts); }

}  // namespace

namespace {

// Calls `zeile` with every line of the text, as the line list reads it.
template <typename Zeile>
void JedeZeile(std::string_view text, Zeile zeile) {
  const std::size_t n = text.size();
  std::size_t anfang = 0, i = 0;
  while (i < n) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    zeile(text.substr(anfang, i - anfang));
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    anfang = ++i;
  }
  if (anfang < n) zeile(text.substr(anfang));
}

}  // namespace

std::vector<std::string_view> ZeilenTeilen(std::string_view text) {
  std::vector<std::string_view> zeilen;
  JedeZeile(text, [&](std::string_view z) { zeilen.push_back(z); });
  return zeilen;
}

TZeilenStand TZeilenStand::AusText(std::string_view text) {
  TBlattBauer bauer;
  JedeZeile(text, [&](std::string_view z) { bauer.Zeile(z); });
  return TZeilenStand(bauer.Baum());
}

TZeilenStand TZeilenStand::AusZeilen(const std::vector<std::string_view>& zeilen) {
  TBlattBauer bauer;
  for (std::string_view z : zeilen) bauer.Zeile(z);
  return TZeilenStand(bauer.Baum());
}

int TZeilenStand::Count() const { return wurzel_ ? wurzel_->zeilen : 0; }
std::int64_t TZeilenStand::Laenge() const { return wurzel_ ? wurzel_->zeichen : 0; }
int TZeilenStand::LaengsteZeile() const { return wurzel_ ? wurzel_->laengste : 0; }

std::string_view TZeilenStand::Zeile(int index) const {
  int anfang = 0;
  const Knoten* blatt = BlattMitZeile(wurzel_.get(), index, anfang);
  return blatt->Zeile(index - anfang);
}

std::int64_t TZeilenStand::ZeilenAnfang(int index) const {
  if (!wurzel_ || index <= 0) return 0;
  if (index >= wurzel_->zeilen) return wurzel_->zeichen;
  std::int64_t offset = 0;
  const Knoten* k = wurzel_.get();
  while (!k->Blatt()) {
    if (index < k->links->zeilen) {
      k = k->links.get();
    } else {
      index -= k->links->zeilen;
      offset += k->links->zeichen;
      k = k->rechts.get();
    }
  }
  // Inside the chunk: the lines before it with their breaks.
  return offset + (index == 0 ? 0 : k->enden[static_cast<std::size_t>(index - 1)]) + 2 * std::int64_t{index};
}

int TZeilenStand::ZeileAmOffset(std::int64_t offset) const {
  int zeile = 0;
  const Knoten* k = wurzel_.get();
  while (!k->Blatt()) {
    if (offset < k->links->zeichen) {
      k = k->links.get();
    } else {
      offset -= k->links->zeichen;
      zeile += k->links->zeilen;
      k = k->rechts.get();
    }
  }
  // The first line whose end with its break lies behind the offset.
  const auto n = k->enden.size();
  std::size_t lo = 0, hi = n - 1;
  while (lo < hi) {
    const std::size_t mitte = (lo + hi) / 2;
    if (static_cast<std::int64_t>(k->enden[mitte]) + 2 * static_cast<std::int64_t>(mitte + 1) > offset)
      hi = mitte;
    else
      lo = mitte + 1;
  }
  return zeile + static_cast<int>(lo);
}

AnsiString TZeilenStand::Text() const { return Ausschnitt(0, Laenge()); }

AnsiString TZeilenStand::Ausschnitt(std::int64_t start, std::int64_t count) const {
  const std::int64_t laenge = Laenge();
  start = std::clamp<std::int64_t>(start, 0, laenge);
  const std::int64_t ende = count <= 0 ? start : std::min(laenge, start + std::min(count, laenge));
  AnsiString out;
  if (ende <= start) return out;
  out.reserve(static_cast<std::size_t>(ende - start));
  const int erste = ZeileAmOffset(start);
  std::int64_t pos = ZeilenAnfang(erste);  // offset of the line being copied
  BlaetterAb(wurzel_, erste, [&](const Knoten& blatt, int i) {
    for (; i < blatt.zeilen; ++i) {
      const std::string_view z = blatt.Zeile(i);
      const std::int64_t zeilenEnde = pos + static_cast<std::int64_t>(z.size()) + 2;
      // The part of "line CR LF" between start and ende.
      const std::int64_t von = std::max(start, pos) - pos;
      const std::int64_t bis = std::min(ende, zeilenEnde) - pos;
      const std::int64_t n = static_cast<std::int64_t>(z.size());
      if (von < n) out.append(z.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(std::min(bis, n) - von)));
      if (von <= n && n < bis) out += '\r';
      if (von <= n + 1 && n + 1 < bis) out += '\n';
      pos = zeilenEnde;
      if (pos >= ende) return false;
    }
    return true;
  });
  return out;
}

TZeilenStand TZeilenStand::Ersetzt(int von, int bis, const std::vector<std::string_view>& neu) const {
  const int count = Count();
  if (count == 0) return AusZeilen(neu);
  von = std::clamp(von, 0, count);
  bis = std::clamp(bis, von, count);

  // The chunks the change touches: from the one holding line von (or the
  // last one, when the new lines go behind the end) to the one holding the
  // last replaced line.
  int anfangA = 0;
  const Knoten* erstes = BlattMitZeile(wurzel_.get(), std::min(von, count - 1), anfangA);
  int anfangB = anfangA;
  const Knoten* letztes = bis > von ? BlattMitZeile(wurzel_.get(), bis - 1, anfangB) : erstes;
  int a = anfangA;
  int b = anfangB + letztes->zeilen;

  std::vector<std::string_view> inhalt;
  inhalt.reserve(static_cast<std::size_t>(von - a) + neu.size() + static_cast<std::size_t>(b - bis));
  for (int i = a; i < von; ++i) inhalt.push_back(erstes->Zeile(i - anfangA));
  inhalt.insert(inhalt.end(), neu.begin(), neu.end());
  for (int i = bis; i < b; ++i) inhalt.push_back(letztes->Zeile(i - anfangB));

  // A small remainder takes in a neighbouring chunk.
  std::size_t bytes = 0;
  for (std::string_view z : inhalt) bytes += z.size();
  if (!inhalt.empty() && inhalt.size() < kMaxZeilen / 4 && bytes < kMaxBytes / 4) {
    int anfangN = 0;
    if (a > 0) {
      const Knoten* davor = BlattMitZeile(wurzel_.get(), a - 1, anfangN);
      std::vector<std::string_view> mehr;
      for (int i = 0; i < davor->zeilen; ++i) mehr.push_back(davor->Zeile(i));
      inhalt.insert(inhalt.begin(), mehr.begin(), mehr.end());
      a = anfangN;
    } else if (b < count) {
      const Knoten* danach = BlattMitZeile(wurzel_.get(), b, anfangN);
      for (int i = 0; i < danach->zeilen; ++i) inhalt.push_back(danach->Zeile(i));
      b = anfangN + danach->zeilen;
    }
  }

  TBlattBauer bauer;
  for (std::string_view z : inhalt) bauer.Zeile(z);
  const auto [links, rest] = Teilen(wurzel_, a);
  const Ref rechts = Teilen(rest, b - a).second;
  return TZeilenStand(Aneinander(Aneinander(links, bauer.Baum()), rechts));
}

bool operator==(const TZeilenStand& a, const TZeilenStand& b) {
  if (a.wurzel_ == b.wurzel_) return true;
  if (a.Count() != b.Count() || a.Laenge() != b.Laenge()) return false;
  // Two walks through the trees side by side. Where both stand at the start
  // of the same shared node, it is skipped whole; otherwise the larger node
  // is opened, until two chunks are compared line by line.
  std::vector<const Knoten*> sa{a.wurzel_.get()}, sb{b.wurzel_.get()};
  int ia = 0, ib = 0;  // lines of the chunk on top already compared
  while (!sa.empty() && !sb.empty()) {
    const Knoten* ka = sa.back();
    const Knoten* kb = sb.back();
    if (ka == kb && ia == 0 && ib == 0) {
      sa.pop_back();
      sb.pop_back();
      continue;
    }
    const bool oeffneA = !ka->Blatt() && (kb->Blatt() || ka->zeilen >= kb->zeilen);
    const bool oeffneB = !kb->Blatt() && (ka->Blatt() || kb->zeilen >= ka->zeilen);
    if (oeffneA || oeffneB) {
      if (oeffneA) {
        sa.pop_back();
        sa.push_back(ka->rechts.get());
        sa.push_back(ka->links.get());
      }
      if (oeffneB) {
        sb.pop_back();
        sb.push_back(kb->rechts.get());
        sb.push_back(kb->links.get());
      }
      continue;
    }
    while (ia < ka->zeilen && ib < kb->zeilen) {
      if (ka->Zeile(ia) != kb->Zeile(ib)) return false;
      ++ia;
      ++ib;
    }
    if (ia == ka->zeilen) {
      sa.pop_back();
      ia = 0;
    }
    if (ib == kb->zeilen) {
      sb.pop_back();
      ib = 0;
    }
  }
  return sa.empty() && sb.empty();
}

bool TZeilenStand::Ausgewogen() const { return !wurzel_ || Pruefen(*wurzel_); }

int TZeilenStand::Blaetter() const { return wurzel_ ? ZaehleBlaetter(*wurzel_) : 0; }
