/*
 * Expands groups of states into plain states and transitions held in a TMaschine, and translates a
 * whole text to its S text that way. A combination is a number with one digit per group, the last
 * group varying fastest. GruppenZustaendeErzeugen has to run before GruppenUebergaengeErzeugen,
 * because it sets the count, the place values and the first combined state through which
 * transitions find their names. A transition from one plain state yields one result; otherwise the
 * accepted states of each group are worked out and multiplied out.
 */
#include "ReferenzGruppen.h"

#include "Uebersetzer.h"

#include "SysUtils.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

TReferenzGruppenErzeugung::TReferenzGruppenErzeugung(const TGruppenListen& Listen, TMaschine& Maschine)
    : L_(Listen), M_(Maschine) {
  GruppenIndex_.Nachtragen(L_.Gruppen, &GleichnamigVorher_);
  Groesse_.reserve(L_.Gruppen.size());
  for (std::size_t g = 0; g < L_.Gruppen.size(); ++g)
    Groesse_.push_back(static_cast<std::int32_t>(ZustaendeDerGruppe(L_.Gruppen, g).size()));
  NamensStellen_.resize(L_.Gruppen.size());
}

const AnsiString& TReferenzGruppenErzeugung::ZustandsName(std::size_t g, std::int32_t k) const {
  const std::int32_t stelle = ZustaendeDerGruppe(L_.Gruppen, g)[static_cast<std::size_t>(k)];
  return L_.GruppenZustaende[static_cast<std::size_t>(stelle)].Name;
}

// Inverse of the digit split in DecodeEintrag. With group sizes 2 and 3 the place values are 3 and
// 1, so digits (1, 2) give 1*3 + 2*1 = 5.
std::int32_t TReferenzGruppenErzeugung::Kombination(const TStellen& k) const {
  std::int32_t i = 0;
  for (std::size_t g = 0; g < k.size(); ++g) i += k[g] * Stellenwert_[g];
  return i;
}

template <typename F>
void TReferenzGruppenErzeugung::GruppenNamens(std::string_view Name, F&& f) const {
  // The index yields the last group of that name and GleichnamigVorher_ chains back to earlier
  // ones until -1, so f sees descending group numbers.
  for (std::int32_t g = GruppenIndex_.Suchen(Name); g >= 0; g = GleichnamigVorher_[static_cast<std::size_t>(g)])
    f(static_cast<std::size_t>(g));
}

const std::vector<std::int32_t>* TReferenzGruppenErzeugung::StellenNamens(std::size_t g, std::string_view Name) {
  auto& stellen = NamensStellen_[g];
  if (!stellen) {
    stellen = std::make_unique<TNamensStellen>();
    // Ascending k keeps each list ascending. The keys are views into the names of the group lists,
    // which must therefore stay unchanged while this table is in use.
    for (std::int32_t k = 0; k < Groesse_[g]; ++k) (*stellen)[ZustandsName(g, k)].push_back(k);
  }
  const auto it = stellen->find(Name);
  return it == stellen->end() ? nullptr : &it->second;
}

void TReferenzGruppenErzeugung::GruppenZustaendeErzeugen() {
  const std::size_t m = L_.Gruppen.size();
  if (m == 0) return;
  std::int32_t n = 1;
  // Combination numbers are 32-bit, so the product is checked. A single group without states makes
  // it 0, and then no combined state is added.
  for (std::int32_t groesse : Groesse_) n = CheckedMul(n, groesse);
  Anzahl_ = n;
  ErsterZustand_ = M_.Zustaende.size();
  if (n == 0) return;

  Stellenwert_.assign(m, 1);
  // Sizes 2, 3, 4 give place values 12, 4, 1. The plain product cannot overflow here: every size
  // is at least 1 and each value divides the checked n.
  for (std::size_t g = m - 1; g > 0; --g) Stellenwert_[g - 1] = Stellenwert_[g] * Groesse_[g];

  M_.Zustaende.resize(ErsterZustand_ + static_cast<std::size_t>(n));

  // The name is kept from one combination to the next: only the parts of the
  // groups that changed are cut off and written again.
  TStellen k(m, 0);
  // Length of the name before each group's part, that is, where to cut when that group changes.
  std::vector<std::size_t> anfang(m);
  AnsiString name = "AZ";
  for (std::size_t g = 0; g < m; ++g) {
    anfang[g] = name.size();
    name += '-';
    name += ZustandsName(g, 0);
  }
  for (std::int32_t i = 0;;) {
    M_.Zustaende[ErsterZustand_ + static_cast<std::size_t>(i)].Name = name;
    if (++i == n) break;
    std::size_t g = m - 1;
    // Counts up with carry. With sizes 2 and 3, digits (0, 2) overflow in group 1, which returns
    // to 0, and group 0 becomes 1; the name is then cut at anfang[0] and both parts are rewritten.
    while (++k[g] == Groesse_[g]) {
      k[g] = 0;
      --g;  // cannot pass group 0 before the last combination
    }
    name.resize(anfang[g]);
    for (std::size_t h = g; h < m; ++h) {
      anfang[h] = name.size();
      name += '-';
      name += ZustandsName(h, k[h]);
    }
  }
}

TDecodeGruppenZustand TReferenzGruppenErzeugung::DecodeEintrag(std::int32_t i) const {
  TDecodeGruppenZustand d;
  d.Name = M_.Zustaende[ErsterZustand_ + static_cast<std::size_t>(i)].Name;
  for (std::size_t g = 0; g < L_.Gruppen.size(); ++g) {
    TGruppenZustandsDeklaration z;
    z.Gruppe.Name = L_.Gruppen[g].Name;
    z.Name = ZustandsName(g, (i / Stellenwert_[g]) % Groesse_[g]);
    d.Zustaende.push_back(std::move(z));
  }
  return d;
}

void TReferenzGruppenErzeugung::GruppenUebergaengeErzeugen() {
  for (const auto& u : L_.GruppenUebergaenge) {
    // Only the first from-element decides. An empty from-part carries no condition and so goes to
    // the combinations, where it accepts all of them.
    if (!u.Von.empty() && u.Von[0].Art == 0)
      AusEinzelnemZustand(u);
    else
      AusKombinationen(u);
  }
}

// The from-part is one plain state: one transition. Group elements after it
// are read but not used.
void TReferenzGruppenErzeugung::AusEinzelnemZustand(const TGruppenUeberGang& U) {
  TUeberGang t;
  t.Von.Name = U.Von[0].Name;
  t.Ereignis = U.Ereignis;
  t.Befehle = U.Befehle;
  if (U.Nach.empty()) {
    // Without a to-part the transition stays where it is.
    t.Nach.Name = t.Von.Name;
  } else if (U.Nach[0].Art == 0) {
    t.Nach.Name = U.Nach[0].Name;
  } else {
    // Per group in declaration order the first to-element naming it; groups
    // no element names add nothing.
    std::unordered_map<std::string_view, std::string_view> erstes;
    for (const auto& e : U.Nach) erstes.try_emplace(e.Gruppe.Name, e.Name);
    std::vector<std::pair<std::size_t, std::string_view>> teile;
    for (const auto& [gruppe, zustand] : erstes)
      GruppenNamens(gruppe, [&, zustand = zustand](std::size_t g) { teile.emplace_back(g, zustand); });
    std::sort(teile.begin(), teile.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    t.Nach.Name = "AZ";
    for (const auto& teil : teile) {
      t.Nach.Name += '-';
      t.Nach.Name += teil.second;
    }
  }
  M_.UeberGaenge.push_back(std::move(t));
}

// The from-part is "*" or a list of group conditions: one transition from
// every combined state the conditions accept, in combination order. The
// accepted states of each named group are worked out first, so that the cost
// follows the transitions generated rather than the number of combinations.
void TReferenzGruppenErzeugung::AusKombinationen(const TGruppenUeberGang& U) {
  // The loop at the end writes a transition before it counts on, so it must not be entered when
  // there is no combination.
  if (Anzahl_ == 0) return;
  const std::size_t m = L_.Gruppen.size();

  struct TBedingung {
    std::vector<std::string_view> Plus;
    std::unordered_set<std::string_view> Minus;
  };
  std::unordered_map<std::string_view, TBedingung> bedingungen;
  for (const auto& e : U.Von) {
    if (e.Art == 1)
      bedingungen[e.Gruppe.Name].Plus.push_back(e.Name);
    else if (e.Art == 2)
      bedingungen[e.Gruppe.Name].Minus.insert(e.Name);
  }

  // Per group the accepted state numbers, ascending; groups that no
  // condition names accept all of theirs.
  std::vector<std::vector<std::int32_t>> erlaubt(0);
  std::vector<std::int32_t> erlaubtNr(m, -1);
  std::vector<std::pair<std::size_t, const TBedingung*>> nurMinus;
  for (const auto& [gruppe, bedingung] : bedingungen) {
    bool leer = false;
    GruppenNamens(gruppe, [&, b = &bedingung](std::size_t g) {
      // GruppenNamens cannot be stopped from inside, so the remaining groups are skipped once one
      // accepts nothing.
      if (leer) return;
      if (!b->Plus.empty()) {
        std::vector<std::int32_t> stellen;
        for (std::string_view p : b->Plus) {
          // "-" wins over "+": with +a, +b and -b only a remains.
          if (b->Minus.count(p)) continue;
          if (const auto* s = StellenNamens(g, p)) stellen.insert(stellen.end(), s->begin(), s->end());
        }
        // The lists arrive in the order of the conditions, and a repeated "+" brings its list
        // twice. Sorting and removing duplicates gives combination order with each state once.
        std::sort(stellen.begin(), stellen.end());
        stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
        if (stellen.empty()) leer = true;
        erlaubtNr[g] = static_cast<std::int32_t>(erlaubt.size());
        erlaubt.push_back(std::move(stellen));
      } else {
        // Counting is enough to detect an empty group: Minus holds each name once and a state has
        // one name, so nothing is counted twice. The actual list is built only after all
        // conditions have proved satisfiable.
        std::size_t weg = 0;
        for (std::string_view n : b->Minus)
          if (const auto* s = StellenNamens(g, n)) weg += s->size();
        if (weg == static_cast<std::size_t>(Groesse_[g])) leer = true;
        nurMinus.emplace_back(g, b);
      }
    });
    if (leer) return;
  }
  for (const auto& [g, b] : nurMinus) {
    std::vector<char> raus(static_cast<std::size_t>(Groesse_[g]), 0);
    for (std::string_view n : b->Minus)
      if (const auto* s = StellenNamens(g, n))
        for (std::int32_t k : *s) raus[static_cast<std::size_t>(k)] = 1;
    std::vector<std::int32_t> stellen;
    for (std::int32_t k = 0; k < Groesse_[g]; ++k)
      if (!raus[static_cast<std::size_t>(k)]) stellen.push_back(k);
    erlaubtNr[g] = static_cast<std::int32_t>(erlaubt.size());
    erlaubt.push_back(std::move(stellen));
  }

  const bool bleibt = U.Nach.empty();  // no to-part: every group keeps its state
  const bool nachFest = !bleibt && U.Nach[0].Art == 0;
  std::unordered_map<std::string_view, AnsiString> nachTeile;
  std::vector<const AnsiString*> nachTeil(m, nullptr);
  if (!bleibt && !nachFest) {
    // Several to-elements for one group name are run together, so "a" and "b" give "ab";
    // AusEinzelnemZustand takes just the first.
    for (const auto& e : U.Nach) nachTeile[e.Gruppe.Name] += e.Name;
    for (std::size_t g = 0; g < m; ++g) {
      const auto it = nachTeile.find(L_.Gruppen[g].Name);
      if (it != nachTeile.end()) nachTeil[g] = &it->second;
    }
  }

  std::vector<std::int32_t> laenge(m);
  for (std::size_t g = 0; g < m; ++g)
    laenge[g] = erlaubtNr[g] < 0 ? Groesse_[g]
                                 : static_cast<std::int32_t>(erlaubt[static_cast<std::size_t>(erlaubtNr[g])].size());
  std::size_t neu = 1;
  for (std::int32_t l : laenge) neu *= static_cast<std::size_t>(l);
  const std::size_t bedarf = M_.UeberGaenge.size() + neu;
  // Reserving only the exact need would reallocate for nearly every group transition; at least
  // doubling keeps the total copying linear.
  if (bedarf > M_.UeberGaenge.capacity()) M_.UeberGaenge.reserve(std::max(bedarf, 2 * M_.UeberGaenge.capacity()));

  TStellen pos(m, 0), k(m, 0);
  for (;;) {
    for (std::size_t g = 0; g < m; ++g)
      k[g] = erlaubtNr[g] < 0 ? pos[g] : erlaubt[static_cast<std::size_t>(erlaubtNr[g])][static_cast<std::size_t>(pos[g])];
    TUeberGang t;
    t.Von.Name = M_.Zustaende[ErsterZustand_ + static_cast<std::size_t>(Kombination(k))].Name;
    t.Ereignis = U.Ereignis;
    t.Befehle = U.Befehle;
    if (bleibt) {
      t.Nach.Name = t.Von.Name;
    } else if (nachFest) {
      t.Nach.Name = U.Nach[0].Name;
    } else {
      t.Nach.Name = "AZ";
      for (std::size_t g = 0; g < m; ++g) {
        t.Nach.Name += '-';
        t.Nach.Name += nachTeil[g] ? *nachTeil[g] : ZustandsName(g, k[g]);
      }
    }
    M_.UeberGaenge.push_back(std::move(t));

    // Advances pos like a counter from the last group. With lengths 2 and 1, (0, 0) goes to (1,
    // 0), and the next step resets both and returns. Every length is at least 1 here, since empty
    // selections returned earlier.
    std::size_t g = m;
    for (;;) {
      if (g == 0) return;
      --g;
      if (++pos[g] < laenge[g]) break;
      pos[g] = 0;
    }
  }
}

AnsiString ReferenzTTextUebersetzen(const AnsiString& TText) {
  TMaschine maschine;
  TGruppenListen gruppen;
  TTextEinlesen(TText, maschine, gruppen);
  // The constructor indexes the groups and takes their sizes, so the text must have been read
  // completely before. Combined states and transitions are then appended behind the declared ones.
  TReferenzGruppenErzeugung erzeugung(gruppen, maschine);
  erzeugung.GruppenZustaendeErzeugen();
  erzeugung.GruppenUebergaengeErzeugen();
  return SDateiText(maschine);
}
