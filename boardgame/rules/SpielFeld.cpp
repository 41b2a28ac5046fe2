/*
 * Sets up, compares and changes a position held as 49 field bytes plus a state that says whose
 * turn it is or how the game ended. ZugPruefen tests a move and changes nothing; it belongs before
 * ZugDurchfuehren, which applies the move and checks only the board limits. Counting and scoring
 * are handed to the bit board code.
 */
#include "SpielFeld.h"

#include "BitStellung.h"

#include <algorithm>
#include <cstring>

// The board starts empty with white to move; Grundstellung places the pieces and lets black begin.
TSpielFeldC::TSpielFeldC() : Feld{}, Status(stWeissAmZug) {}

void TSpielFeldC::Grundstellung() {
  Status = stSchwarzAmZug;
  std::memset(Feld, fiLeer, sizeof Feld);
  Feld[3][3] = fiKoenig;
  // Two defenders on each side of the king, in a cross.
  static const int getreue[8][2] = {{3, 1}, {3, 2}, {3, 4}, {3, 5}, {1, 3}, {2, 3}, {4, 3}, {5, 3}};
  for (const auto& f : getreue) Feld[f[0]][f[1]] = fiGetreuer;
  // On every edge the fields 2, 3, 5 and 6; corners and edge middles stay empty.
  for (int i : {1, 2, 4, 5}) {
    Feld[0][i] = fiBelagerer;
    Feld[6][i] = fiBelagerer;
    Feld[i][0] = fiBelagerer;
    Feld[i][6] = fiBelagerer;
  }
}

void TSpielFeldC::Kopieren(const TSpielFeldC& Quelle) { std::memcpy(this, &Quelle, sizeof(TSpielFeldC)); }

void TSpielFeldC::FelderKopieren(const TSpielFeldC& Quelle) { std::memcpy(Feld, Quelle.Feld, sizeof Feld); }

bool TSpielFeldC::GleicheStellung(const TSpielFeldC& Andere) const {
  return Status == Andere.Status && std::memcmp(Feld, Andere.Feld, sizeof Feld) == 0;
}

namespace {
bool AufDemBrett(int v) { return v >= 0 && v <= 6; }
}  // namespace

// Returns true or throws, never false. A move onto its own start field fails as an occupied
// target.
bool TSpielFeldC::ZugPruefen(int x1, int y1, int x2, int y2) const {
  if (!AufDemBrett(x1) || !AufDemBrett(y1)) throw EZugError("Startfeld außerhalb des Spielfeldes");
  if (!AufDemBrett(x2) || !AufDemBrett(y2)) throw EZugError("Zielfeld außerhalb des Spielfeldes");
  const unsigned char figur = Feld[x1][y1];
  if (figur == fiLeer) throw EZugError("Startfeld ist leer");
  if (Feld[x2][y2] != fiLeer) throw EZugError("Zielfeld ist belegt");
  if (x1 != x2 && y1 != y2) throw EZugError("Diagonal fahren nicht erlaubt");
  // Only landing on the throne is barred; the path test below lets other pieces cross it while it
  // is empty.
  if (figur != fiKoenig && x2 == ThronX && y2 == ThronY)
    throw EZugError("Das Thronfeld kann nur vom König betreten werden");
  // The move is straight, so one of the two loops covers just the start field, which is skipped.
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
    if (Feld[x][y1] != fiLeer && x != x1) throw EZugError("Zielfeld nicht vom Startfeld aus erreichbar");
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    if (Feld[x1][y] != fiLeer && y != y1) throw EZugError("Zielfeld nicht vom Startfeld aus erreichbar");
  if (figur == fiBelagerer && Status == stWeissAmZug) throw EZugError("Keine weiße Figur");
  if (figur != fiBelagerer && Status == stSchwarzAmZug) throw EZugError("Keine schwarze Figur");
  if (Status == stWeissGewonnen || Status == stSchwarzGewonnen || Status == stUnentschieden)
    throw EZugError("Spiel ist schon vorbei");
  return true;
}

// Start and target must differ, because the start field is emptied after the target is written.
void TSpielFeldC::ZugDurchfuehren(int x1, int y1, int x2, int y2) {
  if (!AufDemBrett(x1) || !AufDemBrett(y1) || !AufDemBrett(x2) || !AufDemBrett(y2)) throw ERangeError();
  const unsigned char p = Feld[x1][y1];
  Feld[x2][y2] = p;
  Feld[x1][y1] = fiLeer;
  bool hatKandidat = false;
  int kx = 0, ky = 0;

  // Captures still run after this win, and the turn change at the end leaves the state alone.
  if (p == fiKoenig && (x2 == 0 || x2 == 6 || y2 == 0 || y2 == 6)) Status = stWeissGewonnen;

  // Towards larger x, smaller x, larger y, smaller y; only where the field
  // beyond the neighbour is on the board.
  static const int richtung[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& r : richtung) {
    const int nx = x2 + r[0], ny = y2 + r[1];
    const int bx = x2 + 2 * r[0], by = y2 + 2 * r[1];
    // A piece on an edge can thus be captured only along that edge: from x2 = 5, bx is 7 and the
    // neighbour at x = 6 is skipped.
    if (!AufDemBrett(bx) || !AufDemBrett(by)) continue;
    const unsigned char n = Feld[nx][ny];
    const unsigned char b = Feld[bx][by];
    if (n == fiBelagerer || n == fiGetreuer) {
      if (IstFreund(p, b) && !IstFreund(p, n)) Feld[nx][ny] = fiLeer;
    } else if (n == fiKoenig && p == fiBelagerer) {
      hatKandidat = true;
      kx = nx;
      ky = ny;
    }
  }

  if (hatKandidat) {
    int zahl = 0;
    static const int nachbar[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& r : nachbar) {
      const int x = kx + r[0], y = ky + r[1];
      if (AufDemBrett(x) && AufDemBrett(y) && Feld[x][y] == fiBelagerer) ++zahl;
    }
    // Beside the throne the throne itself closes the ring.
    if ((kx == 2 && ky == 3) || (kx == 4 && ky == 3) || (kx == 3 && ky == 2) || (kx == 3 && ky == 4)) ++zahl;
    // A king on (2, 3) falls to besiegers on (1, 3), (2, 2) and (2, 4), as 3 + 1 = 4; on the
    // throne all four neighbours must be besiegers.
    if (zahl >= 4) {
      Feld[kx][ky] = fiLeer;
      Status = stSchwarzGewonnen;
    }
  }

  if (Status == stSchwarzAmZug)
    Status = stWeissAmZug;
  else if (Status == stWeissAmZug)
    Status = stSchwarzAmZug;
}

void TSpielFeldC::FelderAnalysieren(int& WeissFiguren, int& SchwarzFiguren, int& WeissFelder,
                                    int& SchwarzFelder, bool Gewichtet) const {
  bitstellung::FelderAnalysieren(bitstellung::AusSpielFeld(*this), WeissFiguren, SchwarzFiguren, WeissFelder,
                                 SchwarzFelder, Gewichtet);
}

// Higher values favour white. The opening position scores 3 * 9 + 49 - 3 * 16 - 76 + 48 = 0, where
// 49 and 76 are the weighted fields white and black reach.
int TSpielFeldC::Bewerten() const { return bitstellung::Bewerten(bitstellung::AusSpielFeld(*this)); }
