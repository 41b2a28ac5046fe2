/*
 * Rates the moves of one side by a minimax search with alpha-beta pruning on plain field arrays
 * and writes them as text, best first. ZuegeAnalysieren resets the state, lets ZugSuchen fill
 * Zuege and Markierungen at the top level, then sorts the entries and builds the lines. ZugSuchen
 * recurses with the sides swapped and scores its leaves with ReferenzBewerten, which rests on the
 * counts of ReferenzFelderAnalysieren. Those counts use work areas shared by all calls, so two
 * threads must not analyse at once.
 */
#include "ReferenzSuche.h"

#include "KeyState.h"
#include "SpielTexte.h"

#include <cstring>

namespace {

struct TWarteEintrag {
  int x, y, partei;  // partei: 1 black, 0 white
};

// Work areas, reused on every call.
unsigned char Marke[7][7][2];  // 0 not seen, 1 waiting, 2 counted
// Used as a ring. A field enters at most once per party, so at most 98 entries are written in one
// call and none is overwritten unread.
TWarteEintrag Schlange[2048];

}  // namespace

// The pieces of both parties seed one queue, and each party spreads over empty fields from there.
// A party's room therefore includes the fields its own pieces stand on, and a field open to both
// counts for both.
void ReferenzFelderAnalysieren(const TSpielFeldC& Stellung, int& WeissFiguren, int& SchwarzFiguren,
                               int& WeissFelder, int& SchwarzFelder, bool Gewichtet) {
  WeissFiguren = 0;
  SchwarzFiguren = 0;
  WeissFelder = 0;
  SchwarzFelder = 0;
  int kopf = 0, ende = 0;
  for (int x = 0; x <= 6; ++x)
    for (int y = 0; y <= 6; ++y) {
      const unsigned char f = Stellung.Feld[x][y];
      if (f != fiLeer) {
        const int partei = f == fiBelagerer ? 1 : 0;
        Schlange[ende] = {x, y, partei};
        ende = (ende + 1) % 2048;
        // Marking both parties closes the field to the opponent's fill and keeps the own party
        // from queueing it again.
        Marke[x][y][0] = 1;
        Marke[x][y][1] = 1;
        if (partei == 1)
          ++SchwarzFiguren;
        else
          ++WeissFiguren;
      } else {
        Marke[x][y][0] = 0;
        Marke[x][y][1] = 0;
      }
    }
  while (kopf != ende) {
    const TWarteEintrag e = Schlange[kopf];
    kopf = (kopf + 1) % 2048;
    if (Marke[e.x][e.y][e.partei] == 2) continue;
    Marke[e.x][e.y][e.partei] = 2;
    int gewicht = 1;
    // The inner 3 by 3 fields count 1 and the rest 2: (2,4) adds 1, (0,4) adds 2.
    if (Gewichtet && !(e.x >= 2 && e.x <= 4 && e.y >= 2 && e.y <= 4)) gewicht = 2;
    if (e.partei == 1)
      SchwarzFelder += gewicht;
    else
      WeissFelder += gewicht;
    const int nachbar[4][2] = {{e.x - 1, e.y}, {e.x + 1, e.y}, {e.x, e.y - 1}, {e.x, e.y + 1}};
    for (const auto& n : nachbar) {
      if (n[0] < 0 || n[0] > 6 || n[1] < 0 || n[1] > 6) continue;
      if (Marke[n[0]][n[1]][e.partei] != 0) continue;
      Schlange[ende] = {n[0], n[1], e.partei};
      ende = (ende + 1) % 2048;
      // Marked when queued, not when counted, so that a second neighbour does not queue the field
      // again.
      Marke[n[0]][n[1]][e.partei] = 1;
    }
  }
}

// High values favour white, low ones black. With 5 white and 8 black pieces and weighted rooms of
// 20 and 40 the result is 15 + 20 - 24 - 40 + 48 = 19, or 519 once white has won.
int ReferenzBewerten(const TSpielFeldC& Stellung) {
  int wf, sf, wr, sr;
  ReferenzFelderAnalysieren(Stellung, wf, sf, wr, sr, true);
  int wert = 3 * wf + wr - 3 * sf - sr + 48;
  if (Stellung.Status == stWeissGewonnen) wert += 500;
  if (Stellung.Status == stSchwarzGewonnen) wert -= 500;
  return wert;
}

TReferenzAnalyser::TReferenzAnalyser(TStringList* Zugliste) : Zuege{}, Markierungen{}, Zugliste(Zugliste) {}

// White maximises and black minimises. Alpha and Beta are passed by value, so a node narrows the
// window for its own later moves and their subtrees, while its caller learns only Ergebnis.
void TReferenzAnalyser::ZugSuchen(const TSpielFeldC& Stellung, bool SchwarzAmZug, int Tiefe, int Alpha, int Beta,
                                  TSuchErgebnis& Ergebnis) {
  // Ergebnis keeps what the caller put there, so values are meaningless after a cancel;
  // ZuegeAnalysieren asks for Escape again before using them.
  if (GetAsyncKeyState(VK_ESCAPE) != 0) return;
  if (GetAsyncKeyState(VK_LBUTTON) != 0 || GetAsyncKeyState(VK_RBUTTON) != 0) {
    // the click note is painted by the real analyser only
  }
  // The worst value for the side to move, which stands if it has no move.
  Ergebnis.Wert = SchwarzAmZug ? 1000000 : -1000000;
  TSpielFeldC kopie;
  kopie.Kopieren(Stellung);

  for (int x = 0; x <= 6; ++x)
    for (int y = 0; y <= 6; ++y) {
      const unsigned char figur = kopie.Feld[x][y];
      const bool eigene = SchwarzAmZug ? figur == fiBelagerer : (figur == fiGetreuer || figur == fiKoenig);
      if (!eigene) continue;
      const int richtung[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& r : richtung) {
        int nx = x + r[0], ny = y + r[1];
        while (nx >= 0 && nx <= 6 && ny >= 0 && ny <= 6 && kopie.Feld[nx][ny] == fiLeer) {
          // Only the king may stop on the centre field; other pieces skip it as a target but slide
          // on beyond it.
          if (figur == fiKoenig || nx != 3 || ny != 3) {
            kopie.ZugDurchfuehren(x, y, nx, ny);
            int wert;
            const unsigned char* ende;
            TSuchErgebnis kind;
            if (Tiefe <= 1 || kopie.Status == stWeissGewonnen || kopie.Status == stSchwarzGewonnen) {
              wert = ReferenzBewerten(kopie);
              ++Blaetter;
              // Among equal leaves black keeps the first and white the last. The inner branch
              // below is strict for both sides, so the reported end position depends on this
              // difference.
              if (SchwarzAmZug ? wert < Ergebnis.Wert : wert >= Ergebnis.Wert) {
                Ergebnis.Wert = wert;
                std::memcpy(Ergebnis.Stellung, kopie.Feld, sizeof kopie.Feld);
              }
              std::memcpy(kind.Stellung, kopie.Feld, sizeof kopie.Feld);
              ende = &kind.Stellung[0][0];
            } else {
              // A child without a move never writes its Stellung, so the position after this move
              // has to be there beforehand as the end of the line.
              std::memcpy(kind.Stellung, kopie.Feld, sizeof kopie.Feld);
              kind.Wert = SchwarzAmZug ? -1000000 : 1000000;
              ZugSuchen(kopie, !SchwarzAmZug, Tiefe - 1, Alpha, Beta, kind);
              wert = kind.Wert;
              if (SchwarzAmZug ? wert < Ergebnis.Wert : wert > Ergebnis.Wert) {
                Ergebnis.Wert = wert;
                std::memcpy(Ergebnis.Stellung, kind.Stellung, sizeof kind.Stellung);
              }
              ende = &kind.Stellung[0][0];
            }
            // Without MitSchnitt the top level leaves the window open, so every listed value is
            // exact. With it, later moves may carry only a bound.
            if (MitSchnitt || Tiefe != Starttiefe) {
              if (SchwarzAmZug) {
                if (wert < Beta) Beta = wert;
              } else {
                if (wert > Alpha) Alpha = wert;
              }
              // If white already has 40 elsewhere and black finds a reply worth 35 here, Alpha 40
              // >= Beta 35 ends the node, since white will not choose it.
              if (Alpha >= Beta) return;
            }
            // The sliding loop reads kopie again for the next target, so move and captures must be
            // undone first. The end position survives because ende points into kind.
            kopie.Kopieren(Stellung);
            if (Tiefe == Starttiefe) {
              Markierungen[nx][ny] = true;
              TZugEintrag& e = Zuege[Anzahl++];
              e.VonX = x;
              e.VonY = y;
              e.NachX = nx;
              e.NachY = ny;
              std::memcpy(e.Endstellung, ende, sizeof e.Endstellung);
              e.Wert = wert;
            }
          }
          nx += r[0];
          ny += r[1];
        }
      }
    }
}

namespace {

// Mentions losses only. The difference is new minus old, so going from 4 white pieces to 2 prints
// -2.
void Verlust(AnsiString& zeile, int w0, int b0, int w1, int b1) {
  if (w0 > w1) zeile += ZahlMitVorzeichen(w1 - w0) + " " + mkGetreuer + "    ";
  if (b0 > b1) zeile += ZahlMitVorzeichen(b1 - b0) + " " + mkBelagerer + "    ";
}

// Equal counts add nothing. The larger count comes first in each difference, so a drop from 46 to
// 0 reads "+46 Felder weniger".
void Raumtexte(AnsiString& zeile, int wr0, int br0, int wr1, int br1) {
  if (wr0 > wr1) {
    // The white text for one field fewer ends with a blank the others lack; TZugAnalyser writes it
    // too, so both lists match only while it stays.
    if (wr0 - wr1 == 1)
      zeile += AnsiString(" 1 Feld weniger für  ") + mkWeiss + "    erreichbar; ";
    else
      zeile += " " + ZahlMitVorzeichen(wr0 - wr1) + " Felder weniger für  " + mkWeiss + "    erreichbar;";
  }
  if (wr0 < wr1) {
    if (wr1 - wr0 == 1)
      zeile += AnsiString(" 1 Feld mehr für  ") + mkWeiss + "    erreichbar;";
    else
      zeile += " " + ZahlMitVorzeichen(wr1 - wr0) + " Felder mehr für  " + mkWeiss + "    erreichbar;";
  }
  if (br0 > br1) {
    if (br0 - br1 == 1)
      zeile += AnsiString(" 1 Feld weniger für  ") + mkSchwarz + "    erreichbar;";
    else
      zeile += " " + ZahlMitVorzeichen(br0 - br1) + " Felder weniger für  " + mkSchwarz + "    erreichbar;";
  }
  if (br0 < br1) {
    if (br1 - br0 == 1)
      zeile += AnsiString(" 1 Feld mehr für  ") + mkSchwarz + "    erreichbar;";
    else
      zeile += " " + ZahlMitVorzeichen(br1 - br0) + " Felder mehr für  " + mkSchwarz + "    erreichbar;";
  }
}

}  // namespace

void TReferenzAnalyser::ZuegeAnalysieren(const TSpielFeldC& Stellung, int Tiefe, bool MitSchnitt) {
  // Reading a key clears its pressed-since-last-call bit, so earlier presses do not cancel the
  // search.
  GetAsyncKeyState(VK_ESCAPE);
  GetAsyncKeyState(VK_LBUTTON);
  GetAsyncKeyState(VK_RBUTTON);
  this->MitSchnitt = MitSchnitt;
  // Must be set before the search, because ZugSuchen recognises the top level by comparing Tiefe
  // with it.
  Starttiefe = Tiefe;
  Zugliste->Clear();
  Anzahl = 0;
  Blaetter = 0;
  for (int x = 0; x <= 6; ++x)
    for (int y = 0; y <= 6; ++y) {
      const unsigned char f = Stellung.Feld[x][y];
      // Any state other than stSchwarzAmZug is treated as white to move, here and in the search
      // and sorting.
      Markierungen[x][y] = Stellung.Status == stSchwarzAmZug ? f == fiBelagerer : (f == fiGetreuer || f == fiKoenig);
    }
  TSuchErgebnis ergebnis;
  ergebnis.Wert = Stellung.Status == stSchwarzAmZug ? 1000000 : -1000000;
  // The window is wider than the 1000000 of a side without moves, so even that value lies inside
  // it.
  ZugSuchen(Stellung, Stellung.Status == stSchwarzAmZug, Tiefe, -10000000, 10000000, ergebnis);
  if (GetAsyncKeyState(VK_ESCAPE) != 0) {
    Zugliste->Clear();
    Zugliste->Add("Abgebrochen");
    // Raises the silent EAbort, so nothing below runs on half-searched entries.
    Abort();
  }
  int w0, b0, wr0, br0;
  ReferenzFelderAnalysieren(Stellung, w0, b0, wr0, br0, false);
  // Selection sort, writing each line as soon as its entry is in place. The strict comparison puts
  // the first generated best move on top, but swaps can reorder later ties: for white 3a, 3b, 7
  // becomes 7, 3b, 3a.
  for (int i = 0; i < Anzahl; ++i) {
    int beste = i;
    for (int j = i + 1; j < Anzahl; ++j) {
      if (Stellung.Status == stSchwarzAmZug) {
        if (Zuege[j].Wert < Zuege[beste].Wert) beste = j;
      } else {
        if (Zuege[j].Wert > Zuege[beste].Wert) beste = j;
      }
    }
    const TZugEintrag tausch = Zuege[i];
    Zuege[i] = Zuege[beste];
    Zuege[beste] = tausch;
    const TZugEintrag& e = Zuege[i];

    AnsiString zeile = FeldName(e.VonX, e.VonY) + "->" + FeldName(e.NachX, e.NachY);
    TSpielFeldC probe;
    probe.Kopieren(Stellung);
    probe.ZugDurchfuehren(e.VonX, e.VonY, e.NachX, e.NachY);
    int w1, b1, wr1, br1;
    ReferenzFelderAnalysieren(probe, w1, b1, wr1, br1, false);
    zeile += "(" + IntToStr(ReferenzBewerten(probe)) + ") ";
    Verlust(zeile, w0, b0, w1, b1);
    Raumtexte(zeile, wr0, br0, wr1, br1);
    // Only the fields are replaced and Status stays that of the single move. The unweighted count
    // reads fields alone, but ReferenzBewerten also needs Status and so had to run before this.
    std::memcpy(probe.Feld, e.Endstellung, sizeof probe.Feld);
    ReferenzFelderAnalysieren(probe, w1, b1, wr1, br1, false);
    Raumtexte(zeile, wr0, br0, wr1, br1);
    zeile += " Später: (" + IntToStr(e.Wert) + ") ";
    // A win shifts the value by 500, so 548 counts as won for white and -550 for black; so does
    // the 1000000 of a side without moves.
    if (e.Wert > 350)
      zeile += "Weis gewinnt";
    else if (e.Wert < -350)
      zeile += "Schwarz gewinnt";
    // By now w1 and b1 hold the counts of the foreseen end, so these are the losses over the whole
    // line.
    Verlust(zeile, w0, b0, w1, b1);
    Zugliste->Add(zeile);
  }
}
