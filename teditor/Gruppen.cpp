#include "Gruppen.h"

#include "SSchreiber.h"
#include "SysUtils.h"

#include <algorithm>
#include <utility>

namespace {

// Sizes are added and multiplied without wrapping: a sum too large for 64
// bits stays at the largest value, which is beyond every limit.
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  return __builtin_add_overflow(a, b, &r) ? std::numeric_limits<std::uint64_t>::max() : r;
}

std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  return __builtin_mul_overflow(a, b, &r) ? std::numeric_limits<std::uint64_t>::max() : r;
}

const std::uint64_t kZeilenende = 2;  // CR LF

}  // namespace

std::span<const std::int32_t> ZustaendeDerGruppe(const std::vector<TGruppenDeklaration>& Gruppen, std::size_t g) {
  const TGruppenDeklaration& gruppe = Gruppen[g];
  if (gruppe.TeiltListeVon < 0) return gruppe.Zustaende;
  return std::span<const std::int32_t>(Gruppen[static_cast<std::size_t>(gruppe.TeiltListeVon)].Zustaende)
      .subspan(gruppe.TeiltAb);
}

TGruppenErzeugung::TGruppenErzeugung(const TGruppenListen& Listen) : L_(Listen) {
  const std::size_t m = L_.Gruppen.size();
  GruppenIndex_.Nachtragen(L_.Gruppen, &GleichnamigVorher_);
  Gleichnamige_.resize(m);
  Zustaende_.reserve(m);
  Groesse_.reserve(m);
  for (std::size_t g = 0; g < m; ++g) {
    const std::int32_t vorher = GleichnamigVorher_[g];
    Gleichnamige_[g] = vorher < 0 ? 1 : Gleichnamige_[static_cast<std::size_t>(vorher)] + 1;
    Zustaende_.push_back(ZustaendeDerGruppe(L_.Gruppen, g));
    Groesse_.push_back(static_cast<std::int32_t>(Zustaende_.back().size()));
  }
  NamensStellen_.resize(m);
  if (m == 0) return;

  std::int32_t n = 1;
  for (std::int32_t groesse : Groesse_) n = CheckedMul(n, groesse);
  Anzahl_ = n;
  if (n == 0) return;
  Stellenwert_.assign(m, 1);
  for (std::size_t g = m - 1; g > 0; --g) Stellenwert_[g - 1] = Stellenwert_[g] * Groesse_[g];
}

const AnsiString& TGruppenErzeugung::ZustandsName(std::size_t g, std::int32_t k) const {
  return L_.GruppenZustaende[static_cast<std::size_t>(Zustaende_[g][static_cast<std::size_t>(k)])].Name;
}

template <typename F>
void TGruppenErzeugung::GruppenNamens(std::string_view Name, F&& f) const {
  for (std::int32_t g = GruppenIndex_.Suchen(Name); g >= 0; g = GleichnamigVorher_[static_cast<std::size_t>(g)])
    f(static_cast<std::size_t>(g));
}

const std::vector<std::int32_t>* TGruppenErzeugung::StellenNamens(std::size_t g, std::string_view Name) {
  auto& stellen = NamensStellen_[g];
  if (!stellen) {
    stellen = std::make_unique<TNamensStellen>();
    for (std::int32_t k = 0; k < Groesse_[g]; ++k) (*stellen)[ZustandsName(g, k)].push_back(k);
  }
  const auto it = stellen->find(Name);
  return it == stellen->end() ? nullptr : &it->second;
}

// Only asked for when there are combinations, so that every group has at
// least one state and at most thirty have more than one: the sizes then add
// up to little more than the number of group states.
const std::vector<std::uint64_t>& TGruppenErzeugung::NamensSummen() {
  if (NamensSummen_.empty()) {
    NamensSummen_.resize(L_.Gruppen.size());
    for (std::size_t g = 0; g < L_.Gruppen.size(); ++g)
      for (std::int32_t k = 0; k < Groesse_[g]; ++k) NamensSummen_[g] += 1 + ZustandsName(g, k).size();
  }
  return NamensSummen_;
}

std::uint64_t TGruppenErzeugung::Groesse(std::uint64_t Grenze) {
  std::uint64_t summe = 0;
  if (Anzahl_ > 0) {
    // "(#ZUSTANDSDEKLARATION AZ" + per group "-" and the state + ")" CR LF;
    // each state of group g appears in Anzahl / Groesse[g] combinations.
    const auto n = static_cast<std::uint64_t>(Anzahl_);
    summe = n * (ZustandsDeklarationAlsText({"AZ"}).size() + kZeilenende);
    for (std::size_t g = 0; g < L_.Gruppen.size(); ++g)
      summe = Plus(summe, Mal(n / static_cast<std::uint64_t>(Groesse_[g]), NamensSummen()[g]));
  }
  TAuswahl auswahl;
  for (const auto& u : L_.GruppenUebergaenge) {
    if (summe > Grenze) break;
    summe = Plus(summe, UebergaengeGroesse(u, auswahl));
  }
  return summe;
}

// The lines one group transition generates, counted by their parts: the
// fixed text with event and commands, the from-names and the to-names.
std::uint64_t TGruppenErzeugung::UebergaengeGroesse(const TGruppenUeberGang& U, TAuswahl& A) {
  TUeberGang vorlage;
  vorlage.Ereignis = U.Ereignis;
  vorlage.Befehle = U.Befehle;
  const std::uint64_t fest = UeberGangAlsText(vorlage).size() + kZeilenende;

  if (!U.Von.empty() && U.Von[0].Art == 0) {
    const std::uint64_t von = U.Von[0].Name.size();
    const std::uint64_t nach = U.Nach.empty()          ? von
                               : U.Nach[0].Art == 0 ? U.Nach[0].Name.size()
                                                    : NachNameEinzelnLaenge(U);
    return Plus(fest, Plus(von, nach));
  }

  if (!Auswaehlen(U, A)) return 0;
  const std::uint64_t anzahl = A.Anzahl;
  const std::size_t m = L_.Gruppen.size();
  // "AZ", then per group "-" and the state: each accepted state of group g
  // starts anzahl / Laenge[g] transitions.
  std::uint64_t von = Mal(anzahl, 2);
  for (std::size_t g = 0; g < m; ++g)
    von = Plus(von, Mal(anzahl / static_cast<std::uint64_t>(A.Laenge[g]), A.NamensSumme[g]));
  std::uint64_t nach = von;  // no to-part: every group keeps its state
  if (!U.Nach.empty() && U.Nach[0].Art == 0) {
    nach = Mal(anzahl, U.Nach[0].Name.size());
  } else if (!U.Nach.empty()) {
    TNachTeile teile;
    NachTeileSammeln(U, teile);
    nach = Mal(anzahl, 2);
    for (std::size_t g = 0; g < m; ++g)
      nach = Plus(nach, teile.Teil[g] ? Mal(anzahl, 1 + teile.Teil[g]->size())
                                      : Mal(anzahl / static_cast<std::uint64_t>(A.Laenge[g]), A.NamensSumme[g]));
  }
  return Plus(Mal(anzahl, fest), Plus(von, nach));
}

std::vector<std::int32_t> TGruppenErzeugung::Erlaubte(std::size_t g, const TBedingung& B) {
  std::vector<std::int32_t> stellen;
  if (!B.Plus.empty()) {
    for (std::string_view p : B.Plus) {
      if (B.Minus.count(p)) continue;
      if (const auto* s = StellenNamens(g, p)) stellen.insert(stellen.end(), s->begin(), s->end());
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
  } else {
    std::vector<char> raus(static_cast<std::size_t>(Groesse_[g]), 0);
    for (std::string_view n : B.Minus)
      if (const auto* s = StellenNamens(g, n))
        for (std::int32_t k : *s) raus[static_cast<std::size_t>(k)] = 1;
    for (std::int32_t k = 0; k < Groesse_[g]; ++k)
      if (!raus[static_cast<std::size_t>(k)]) stellen.push_back(k);
  }
  return stellen;
}

bool TGruppenErzeugung::Auswaehlen(const TGruppenUeberGang& U, TAuswahl& A) {
  A.Eingeschraenkt.clear();
  A.Anzahl = 0;
  if (Anzahl_ == 0) return false;

  std::unordered_map<std::string_view, TBedingung> bedingungen;
  for (const auto& e : U.Von) {
    if (e.Art == 1)
      bedingungen[e.Gruppe.Name].Plus.push_back(e.Name);
    else if (e.Art == 2)
      bedingungen[e.Gruppe.Name].Minus.insert(e.Name);
  }

  // A group declared later than another of its name holds only the states
  // declared after it, so the last group of a name accepts the fewest. It is
  // asked first: a transition that starts nowhere then costs no more than
  // its own conditions, however many groups share the name.
  for (const auto& [gruppe, b] : bedingungen) {
    const std::int32_t letzte = GruppenIndex_.Suchen(gruppe);
    if (letzte >= 0 && Erlaubte(static_cast<std::size_t>(letzte), b).empty()) return false;
  }
  // Per named group the accepted state numbers; the first group that
  // accepts none ends the search.
  for (const auto& [gruppe, b] : bedingungen) {
    for (std::int32_t g = GruppenIndex_.Suchen(gruppe); g >= 0; g = GleichnamigVorher_[static_cast<std::size_t>(g)]) {
      std::vector<std::int32_t> stellen = Erlaubte(static_cast<std::size_t>(g), b);
      if (stellen.empty()) return false;
      A.Eingeschraenkt.emplace_back(static_cast<std::size_t>(g), std::move(stellen));
    }
  }

  const std::size_t m = L_.Gruppen.size();
  A.Liste.assign(m, nullptr);
  A.Laenge.assign(Groesse_.begin(), Groesse_.end());
  A.NamensSumme.assign(NamensSummen().begin(), NamensSummen().end());
  for (const auto& [g, stellen] : A.Eingeschraenkt) {
    A.Liste[g] = &stellen;
    A.Laenge[g] = static_cast<std::int32_t>(stellen.size());
    A.NamensSumme[g] = 0;
    for (std::int32_t k : stellen) A.NamensSumme[g] += 1 + ZustandsName(g, k).size();
  }
  A.Anzahl = 1;
  for (std::int32_t l : A.Laenge) A.Anzahl *= static_cast<std::uint64_t>(l);
  return true;
}

void TGruppenErzeugung::NachTeileSammeln(const TGruppenUeberGang& U, TNachTeile& T) const {
  T.Texte.clear();
  T.Teil.assign(L_.Gruppen.size(), nullptr);
  for (const auto& e : U.Nach) T.Texte[e.Gruppe.Name] += e.Name;
  for (const auto& [gruppe, text] : T.Texte) GruppenNamens(gruppe, [&, t = &text](std::size_t g) { T.Teil[g] = t; });
}

// Per group in declaration order the first to-element naming it; groups no
// element names add nothing.
AnsiString TGruppenErzeugung::NachNameEinzeln(const TGruppenUeberGang& U) const {
  std::unordered_map<std::string_view, std::string_view> erstes;
  for (const auto& e : U.Nach) erstes.try_emplace(e.Gruppe.Name, e.Name);
  std::vector<std::pair<std::size_t, std::string_view>> teile;
  for (const auto& [gruppe, zustand] : erstes)
    GruppenNamens(gruppe, [&, zustand = zustand](std::size_t g) { teile.emplace_back(g, zustand); });
  std::sort(teile.begin(), teile.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  AnsiString name = "AZ";
  for (const auto& teil : teile) {
    name += '-';
    name += teil.second;
  }
  return name;
}

std::uint64_t TGruppenErzeugung::NachNameEinzelnLaenge(const TGruppenUeberGang& U) const {
  std::unordered_map<std::string_view, std::string_view> erstes;
  for (const auto& e : U.Nach) erstes.try_emplace(e.Gruppe.Name, e.Name);
  std::uint64_t laenge = 2;
  for (const auto& [gruppe, zustand] : erstes) {
    const std::int32_t letzte = GruppenIndex_.Suchen(gruppe);
    if (letzte >= 0)
      laenge = Plus(laenge, Mal(static_cast<std::uint64_t>(Gleichnamige_[static_cast<std::size_t>(letzte)]),
                                1 + zustand.size()));
  }
  return laenge;
}

void TGruppenErzeugung::GruppenZustaendeErzeugen(TSAusgabe& Ziel) {
  if (Anzahl_ == 0) return;
  const std::size_t m = L_.Gruppen.size();

  // The name is kept from one combination to the next: only the parts of the
  // groups that changed are cut off and written again.
  std::vector<std::int32_t> k(m, 0);
  std::vector<std::size_t> anfang(m);
  TZustandsDeklaration z{"AZ"};
  for (std::size_t g = 0; g < m; ++g) {
    anfang[g] = z.Name.size();
    z.Name += '-';
    z.Name += ZustandsName(g, 0);
  }
  for (std::int32_t i = 0;;) {
    SSchreiber::Anhaengen(Ziel, z);
    Ziel += "\r\n";
    if (++i == Anzahl_) break;
    std::size_t g = m - 1;
    while (++k[g] == Groesse_[g]) {
      k[g] = 0;
      --g;  // cannot pass group 0 before the last combination
    }
    z.Name.resize(anfang[g]);
    for (std::size_t h = g; h < m; ++h) {
      anfang[h] = z.Name.size();
      z.Name += '-';
      z.Name += ZustandsName(h, k[h]);
    }
  }
}

TDecodeGruppenZustand TGruppenErzeugung::DecodeEintrag(std::int32_t i) const {
  TDecodeGruppenZustand d;
  d.Name = "AZ";
  for (std::size_t g = 0; g < L_.Gruppen.size(); ++g) {
    TGruppenZustandsDeklaration z;
    z.Gruppe.Name = L_.Gruppen[g].Name;
    z.Name = ZustandsName(g, (i / Stellenwert_[g]) % Groesse_[g]);
    d.Name += '-';
    d.Name += z.Name;
    d.Zustaende.push_back(std::move(z));
  }
  return d;
}

void TGruppenErzeugung::GruppenUebergaengeErzeugen(TSAusgabe& Ziel) {
  TAuswahl auswahl;
  for (const auto& u : L_.GruppenUebergaenge) {
    if (!u.Von.empty() && u.Von[0].Art == 0)
      AusEinzelnemZustand(u, Ziel);
    else
      AusKombinationen(u, auswahl, Ziel);
  }
}

// The from-part is one plain state: one transition. Group elements after it
// are read but not used.
void TGruppenErzeugung::AusEinzelnemZustand(const TGruppenUeberGang& U, TSAusgabe& Ziel) {
  TUeberGang t;
  t.Von.Name = U.Von[0].Name;
  t.Ereignis = U.Ereignis;
  t.Befehle = U.Befehle;
  if (U.Nach.empty())
    t.Nach.Name = t.Von.Name;  // without a to-part the transition stays where it is
  else if (U.Nach[0].Art == 0)
    t.Nach.Name = U.Nach[0].Name;
  else
    t.Nach.Name = NachNameEinzeln(U);
  SSchreiber::Anhaengen(Ziel, t);
  Ziel += "\r\n";
}

// The from-part is "*" or a list of group conditions: one transition from
// every combined state the conditions accept, in combination order. The
// accepted states of each named group are worked out first, so that the cost
// follows the transitions generated rather than the number of combinations.
// One transition record is filled again and again: from-name and to-name are
// cut back to the first group whose state changed and written on from there.
void TGruppenErzeugung::AusKombinationen(const TGruppenUeberGang& U, TAuswahl& A, TSAusgabe& Ziel) {
  if (!Auswaehlen(U, A)) return;
  const std::size_t m = L_.Gruppen.size();

  const bool bleibt = U.Nach.empty();  // no to-part: every group keeps its state
  const bool nachFest = !bleibt && U.Nach[0].Art == 0;
  const bool nachTeile = !bleibt && !nachFest;
  TNachTeile teile;
  if (nachTeile) NachTeileSammeln(U, teile);

  TUeberGang t;
  t.Ereignis = U.Ereignis;
  t.Befehle = U.Befehle;
  if (nachFest) t.Nach.Name = U.Nach[0].Name;
  std::vector<std::int32_t> pos(m, 0);
  std::vector<std::size_t> vonAnfang(m), nachAnfang(m);
  auto zustand = [&](std::size_t g) -> const AnsiString& {
    const auto p = static_cast<std::size_t>(pos[g]);
    return ZustandsName(g, A.Liste[g] ? (*A.Liste[g])[p] : pos[g]);
  };
  auto namenAb = [&](std::size_t g) {
    t.Von.Name.resize(vonAnfang[g]);
    if (nachTeile) t.Nach.Name.resize(nachAnfang[g]);
    for (std::size_t h = g; h < m; ++h) {
      vonAnfang[h] = t.Von.Name.size();
      t.Von.Name += '-';
      t.Von.Name += zustand(h);
      if (nachTeile) {
        nachAnfang[h] = t.Nach.Name.size();
        t.Nach.Name += '-';
        t.Nach.Name += teile.Teil[h] ? *teile.Teil[h] : zustand(h);
      }
    }
  };
  vonAnfang[0] = nachAnfang[0] = 2;
  t.Von.Name = "AZ";
  if (nachTeile) t.Nach.Name = "AZ";
  namenAb(0);

  for (;;) {
    if (bleibt) t.Nach.Name = t.Von.Name;
    SSchreiber::Anhaengen(Ziel, t);
    Ziel += "\r\n";

    std::size_t g = m;
    for (;;) {
      if (g == 0) return;
      --g;
      if (++pos[g] < A.Laenge[g]) break;
      pos[g] = 0;
    }
    namenAb(g);
  }
}
