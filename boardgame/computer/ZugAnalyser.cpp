#include "ZugAnalyser.h"

#include "BitStellung.h"
#include "KeyState.h"
#include "Priority.h"
#include "SpielTexte.h"

#include <cstring>
#include <utility>

using bitstellung::TBitStellung;

namespace {

constexpr int Unendlich = 10000000;
constexpr int Verloren = 1000000;  // no move left: the worst value for the side to move

// The result of one node: the value and the end position of the best line.
struct TKnotenErgebnis {
  int Wert;
  TBitStellung Ende;
};

// One search over bit boards. It visits moves in exactly the order of the
// field-by-field search and applies the same acceptance and window rules, so
// values, records and end positions are the same; only the node is cheaper:
// the position is copied as three words, moves and captures are masks, and
// the leaves are counted by flood fill.
class TSuche {
 public:
  explicit TSuche(TZugAnalyser& a) : a_(a), f_(a.Fortschritt) {}

  template <bool Schwarz>
  void Knoten(const TBitStellung& p, int tiefe, int alpha, int beta, TKnotenErgebnis& erg);

 private:
  void Notiz() {
    f_->PinselSetzen(pfElternFarbe);
    f_->TextOut(111 * a_.Starttiefe - 263, 3, "Um die Berechnung abbzubrechen, ESC drücken und halten");
    f_->PinselSetzen(pfBlau);
  }

  void Aufzeichnen(int von, int nach, const TBitStellung& ende, int wert) {
    if (a_.Anzahl >= MaxZuege) return;  // cannot happen: no position has more than 147 moves
    TZugEintrag& e = a_.Zuege[a_.Anzahl++];
    e.VonX = von / 7;
    e.VonY = von % 7;
    e.NachX = nach / 7;
    e.NachY = nach % 7;
    bitstellung::FelderSchreiben(ende, e.Endstellung);
    e.Wert = wert;
    a_.Markierungen[e.NachX][e.NachY] = true;
  }

  TZugAnalyser& a_;
  TFortschrittsAnzeige* f_;
};

// Rays from every field in the order of the move generation: towards G,
// towards A, towards row 7, towards row 1.
struct TStrahlen {
  std::uint64_t Strahl[49][4];
};

constexpr TStrahlen Strahlen = [] {
  TStrahlen t{};
  const int richtung[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      for (int r = 0; r < 4; ++r)
        for (int nx = x + richtung[r][0], ny = y + richtung[r][1]; nx >= 0 && nx < 7 && ny >= 0 && ny < 7;
             nx += richtung[r][0], ny += richtung[r][1])
          t.Strahl[7 * x + y][r] |= bitstellung::Bit(nx, ny);
  return t;
}();

// Calls zug(von, nach) for every move of the side in generation order:
// pieces by field index (column by column, row by row inside), targets
// direction by direction from the nearest outwards. Stops and returns true
// as soon as zug does. vorFigur(von) runs before the moves of each piece.
template <bool Schwarz, class TVorFigur, class TZug>
[[gnu::always_inline]] inline bool AlleZuege(const TBitStellung& p, TVorFigur&& vorFigur, TZug&& zug) {
  const std::uint64_t besetzt = p.Besetzt();
  std::uint64_t eigene = Schwarz ? p.Schwarz : p.Weiss();
  while (eigene != 0) {
    const int von = std::countr_zero(eigene);
    eigene &= eigene - 1;
    vorFigur(von);
    // Only the king may stop on the throne; everybody passes over it.
    const std::uint64_t erlaubt = (!Schwarz && (p.Koenig >> von & 1) != 0) ? ~std::uint64_t{0} : ~bitstellung::Thron;
    const std::uint64_t* strahl = Strahlen.Strahl[von];
    for (int r = 0; r < 4; ++r) {
      const std::uint64_t s = strahl[r];
      const std::uint64_t sperre = s & besetzt;
      if (r % 2 == 0) {
        // Upwards in bit order: everything below the first piece.
        std::uint64_t ziele = (sperre != 0 ? s & ((sperre & (~sperre + 1)) - 1) : s) & erlaubt;
        while (ziele != 0) {
          const int nach = std::countr_zero(ziele);
          ziele &= ziele - 1;
          if (zug(von, nach)) return true;
        }
      } else {
        // Downwards in bit order: everything above the last piece.
        std::uint64_t ziele = (sperre != 0 ? s & ~((std::uint64_t{2} << (63 - std::countl_zero(sperre))) - 1) : s) & erlaubt;
        while (ziele != 0) {
          const int nach = 63 - std::countl_zero(ziele);
          ziele &= ~(std::uint64_t{1} << nach);
          if (zug(von, nach)) return true;
        }
      }
    }
  }
  return false;
}

template <bool Schwarz>
void TSuche::Knoten(const TBitStellung& p, int tiefe, int alpha, int beta, TKnotenErgebnis& erg) {
  const bool oben = tiefe == a_.Starttiefe;
  if (GetAsyncKeyState(VK_ESCAPE) != 0) {
    if (oben && f_ != nullptr) f_->Repaint();
    return;
  }
  if ((GetAsyncKeyState(VK_LBUTTON) != 0 || GetAsyncKeyState(VK_RBUTTON) != 0) && f_ != nullptr) Notiz();

  erg.Wert = Schwarz ? Verloren : -Verloren;

  if (tiefe <= 1 && !oben) {
    // The nodes above the leaves, where nearly all the time goes: every
    // move is a leaf, and the window always applies below the top.
    AlleZuege<Schwarz>(
        p, [](int) {},
        [&](int von, int nach) [[gnu::always_inline]] {
          TBitStellung c = p;
          if constexpr (Schwarz)
            bitstellung::SchwarzZiehen(c, von, nach);
          else
            bitstellung::WeissZiehen(c, von, nach);
          const int wert = bitstellung::Bewerten(c);
          if (Schwarz ? wert < erg.Wert : wert >= erg.Wert) {
            erg.Wert = wert;
            erg.Ende = c;
          }
          if (Schwarz ? wert < beta : wert > alpha) (Schwarz ? beta : alpha) = wert;
          return alpha >= beta;
        });
    return;
  }

  const bool balken = tiefe > 3 && f_ != nullptr;
  const int balkenX = 70 + 111 * (a_.Starttiefe - tiefe);
  if (balken) {
    f_->PinselSetzen(pfWeiss);
    f_->Rectangle(balkenX, 3, balkenX + 98, 15);
    f_->PinselSetzen(pfBlau);
  }
  const bool blatt = tiefe <= 1;
  const bool fenster = a_.MitSchnitt || !oben;

  AlleZuege<Schwarz>(
      p,
      [&](int von) {
        if (balken) f_->Rectangle(balkenX, 3, balkenX + 2 * von, 15);
      },
      [&](int von, int nach) {
        TBitStellung c = p;
        if constexpr (Schwarz)
          bitstellung::SchwarzZiehen(c, von, nach);
        else
          bitstellung::WeissZiehen(c, von, nach);
        int wert;
        if (blatt || c.Status == stWeissGewonnen || c.Status == stSchwarzGewonnen) {
          wert = bitstellung::Bewerten(c);
          if (Schwarz ? wert < erg.Wert : wert >= erg.Wert) {
            erg.Wert = wert;
            erg.Ende = c;
          }
          if (fenster) {
            if (Schwarz ? wert < beta : wert > alpha) (Schwarz ? beta : alpha) = wert;
            if (alpha >= beta) return true;
          }
          if (oben) Aufzeichnen(von, nach, c, wert);
        } else {
          // A child without any move keeps this worst value and this end.
          TKnotenErgebnis kind{Schwarz ? -Verloren : Verloren, c};
          Knoten<!Schwarz>(c, tiefe - 1, alpha, beta, kind);
          wert = kind.Wert;
          if (Schwarz ? wert < erg.Wert : wert > erg.Wert) {
            erg.Wert = wert;
            erg.Ende = kind.Ende;
          }
          if (fenster) {
            if (Schwarz ? wert < beta : wert > alpha) (Schwarz ? beta : alpha) = wert;
            if (alpha >= beta) return true;
          }
          if (oben) Aufzeichnen(von, nach, kind.Ende, wert);
        }
        return false;
      });
}

// The four counts of a position without weights.
struct TZaehlung {
  int W, B, WR, BR;
};

TZaehlung Zaehlen(const TSpielFeldC& s) {
  TZaehlung z;
  s.FelderAnalysieren(z.W, z.B, z.WR, z.BR, false);
  return z;
}

void Verluste(AnsiString& zeile, const TZaehlung& vorher, const TZaehlung& nachher) {
  if (vorher.W > nachher.W) zeile += ZahlMitVorzeichen(nachher.W - vorher.W) + " " + mkGetreuer + "    ";
  if (vorher.B > nachher.B) zeile += ZahlMitVorzeichen(nachher.B - vorher.B) + " " + mkBelagerer + "    ";
}

// The white party's "one field fewer" text ends with an extra blank; the
// lists have always shown it so.
void Raum(AnsiString& zeile, int vorher, int nachher, const char* partei, bool weiss) {
  if (vorher > nachher) {
    const int d = vorher - nachher;
    if (d == 1)
      zeile += AnsiString(" 1 Feld weniger für  ") + partei + "    erreichbar;" + (weiss ? " " : "");
    else
      zeile += " " + ZahlMitVorzeichen(d) + " Felder weniger für  " + partei + "    erreichbar;";
  } else if (vorher < nachher) {
    const int d = nachher - vorher;
    if (d == 1)
      zeile += AnsiString(" 1 Feld mehr für  ") + partei + "    erreichbar;";
    else
      zeile += " " + ZahlMitVorzeichen(d) + " Felder mehr für  " + partei + "    erreichbar;";
  }
}

void Raeume(AnsiString& zeile, const TZaehlung& vorher, const TZaehlung& nachher) {
  Raum(zeile, vorher.WR, nachher.WR, mkWeiss, true);
  Raum(zeile, vorher.BR, nachher.BR, mkSchwarz, false);
}

AnsiString Zeile(const TSpielFeldC& stellung, const TZugEintrag& e, const TZaehlung& vorher) {
  AnsiString zeile = FeldName(e.VonX, e.VonY) + "->" + FeldName(e.NachX, e.NachY);
  TSpielFeldC probe;
  probe.Kopieren(stellung);
  probe.ZugDurchfuehren(e.VonX, e.VonY, e.NachX, e.NachY);
  const TZaehlung danach = Zaehlen(probe);
  zeile += "(" + IntToStr(probe.Bewerten()) + ") ";
  Verluste(zeile, vorher, danach);
  Raeume(zeile, vorher, danach);
  std::memcpy(probe.Feld, e.Endstellung, sizeof probe.Feld);
  const TZaehlung ende = Zaehlen(probe);
  Raeume(zeile, vorher, ende);
  zeile += " Später: (" + IntToStr(e.Wert) + ") ";
  if (e.Wert > 350)
    zeile += "Weis gewinnt";
  else if (e.Wert < -350)
    zeile += "Schwarz gewinnt";
  Verluste(zeile, vorher, ende);
  return zeile;
}

}  // namespace

TZugAnalyser::TZugAnalyser(TStringList* Zugliste) : Zuege{}, Markierungen{}, Zugliste(Zugliste) {}

void TZugAnalyser::ZugSuchen(const TSpielFeldC& Stellung, bool SchwarzAmZug, int Tiefe, int Alpha, int Beta,
                             TSuchErgebnis& Ergebnis) {
  // The state byte of the end position is never read; a marker there shows
  // whether the search took any line, so that an untouched result stays
  // byte for byte as it was.
  constexpr unsigned char Unberuehrt = 0xFF;
  TKnotenErgebnis erg{Ergebnis.Wert, {}};
  erg.Ende.Status = Unberuehrt;
  TSuche suche(*this);
  const TBitStellung start = bitstellung::AusSpielFeld(Stellung);
  if (SchwarzAmZug)
    suche.Knoten<true>(start, Tiefe, Alpha, Beta, erg);
  else
    suche.Knoten<false>(start, Tiefe, Alpha, Beta, erg);
  Ergebnis.Wert = erg.Wert;
  if (erg.Ende.Status != Unberuehrt) bitstellung::FelderSchreiben(erg.Ende, Ergebnis.Stellung);
}

void TZugAnalyser::ZuegeAnalysieren(const TSpielFeldC& Stellung, int Tiefe, bool MitSchnitt) {
  TPriorityRaise prioritaet(HighPriority);
  // Presses made before the analysis do not count.
  GetAsyncKeyState(VK_ESCAPE);
  GetAsyncKeyState(VK_LBUTTON);
  GetAsyncKeyState(VK_RBUTTON);

  this->MitSchnitt = MitSchnitt;
  Starttiefe = Tiefe;
  if (Zugliste != nullptr) Zugliste->Clear();
  Anzahl = 0;

  const bool schwarz = Stellung.Status == stSchwarzAmZug;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      const unsigned char f = Stellung.Feld[x][y];
      Markierungen[x][y] = schwarz ? f == fiBelagerer : (f == fiGetreuer || f == fiKoenig);
    }

  TSuchErgebnis ergebnis;
  std::memcpy(ergebnis.Stellung, Stellung.Feld, sizeof ergebnis.Stellung);
  ergebnis.Wert = schwarz ? Verloren : -Verloren;
  if (Fortschritt != nullptr) Fortschritt->TextOut(5, 2, "Bitte warten: ");

  ZugSuchen(Stellung, schwarz, Tiefe, -Unendlich, Unendlich, ergebnis);

  if (GetAsyncKeyState(VK_ESCAPE) != 0) {
    if (Zugliste != nullptr) {
      Zugliste->Clear();
      Zugliste->Add("Abgebrochen");
    }
    Abort();
  }

  const TZaehlung vorher = Zaehlen(Stellung);
  if (Zugliste != nullptr) Zugliste->BeginUpdate();
  try {
    for (int i = 0; i < Anzahl; ++i) {
      // Selection sort: the first entry with the best value moves up.
      int beste = i;
      for (int j = i + 1; j < Anzahl; ++j)
        if (schwarz ? Zuege[j].Wert < Zuege[beste].Wert : Zuege[j].Wert > Zuege[beste].Wert) beste = j;
      std::swap(Zuege[i], Zuege[beste]);
      if (Zugliste != nullptr) Zugliste->Add(Zeile(Stellung, Zuege[i], vorher));
    }
  } catch (...) {
    if (Zugliste != nullptr) Zugliste->EndUpdate();
    throw;
  }
  if (Zugliste != nullptr) Zugliste->EndUpdate();

  if (Fortschritt != nullptr) Fortschritt->Repaint();
}
