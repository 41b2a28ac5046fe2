/*
 * Checks the bit form of a position against the field bytes on random positions. Each test
 * converts a position with AusSpielFeld, works on the bits and compares the outcome with an
 * independent result: the original record, the move made by ZugDurchfuehren, or a slow walk over
 * the board. The generators have fixed seeds and are passed by reference, so every draw advances
 * the sequence and an added draw changes all later positions.
 */
#include "BitStellung.h"
#include "Stellungen.h"

#include <random>

namespace {

// Random fields: about half empty, at most one king, any state.
TSpielFeldC Zufallsstellung(std::mt19937& zufall) {
  TSpielFeldC s;
  std::uniform_int_distribution<int> feld(0, 99);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      const int r = feld(zufall);
      // Of the values 0 to 99, 0..49 leave the field empty, 50..77 give a besieger (28 %) and
      // 78..99 a defender (22 %).
      s.Feld[x][y] = r < 50 ? fiLeer : r < 78 ? fiBelagerer : fiGetreuer;
    }
  // The king replaces whatever the loop put on that field, which may be any of the 49, edge and
  // throne included. One position in ten on average has no king.
  if (feld(zufall) < 90) s.Feld[zufall() % 7][zufall() % 7] = fiKoenig;
  s.Status = static_cast<unsigned char>(zufall() % 5);
  return s;
}

// Tells whether a move is possible apart from whose turn it is. The copy gets the turn of the
// piece's own party, so neither the party test nor the finished-game test can refuse it; what
// remains is board range, free path, straight line and throne.
bool GeometrischErlaubt(const TSpielFeldC& s, int x1, int y1, int x2, int y2) {
  TSpielFeldC probe = s;
  probe.Status = s.Feld[x1][y1] == fiBelagerer ? stSchwarzAmZug : stWeissAmZug;
  try {
    return probe.ZugPruefen(x1, y1, x2, y2);
  } catch (const EZugError&) {
    return false;
  }
}

}  // namespace

TEST(BitBoardRules, ConversionKeepsEveryFieldAndTheState) {
  std::mt19937 zufall(7);
  for (int i = 0; i < 200; ++i) {
    const TSpielFeldC s = Zufallsstellung(zufall);
    // Starts empty with white to move, so a piece or state the conversion back leaves out shows up
    // as a difference.
    TSpielFeldC zurueck;
    bitstellung::InSpielFeld(bitstellung::AusSpielFeld(s), zurueck);
    EXPECT_TRUE(zurueck.GleicheStellung(s)) << StellungAlsText(s);
  }
}

// Every legal move of every piece in many random positions (with captures
// of all kinds, king captures and escapes among them) gives the same
// position in the byte form and the bit form.
TEST(BitBoardRules, MovesGiveTheSamePositionAsTheFieldBytes) {
  std::mt19937 zufall(11);
  int zuege = 0, koenigGefangen = 0, entkommen = 0, geschlagen = 0;
  for (int i = 0; i < 800; ++i) {
    const TSpielFeldC s = Zufallsstellung(zufall);
    const bitstellung::TBitStellung b = bitstellung::AusSpielFeld(s);
    for (int x1 = 0; x1 < 7; ++x1)
      for (int y1 = 0; y1 < 7; ++y1) {
        if (s.Feld[x1][y1] == fiLeer) continue;
        for (int x2 = 0; x2 < 7; ++x2)
          for (int y2 = 0; y2 < 7; ++y2) {
            if (!GeometrischErlaubt(s, x1, y1, x2, y2)) continue;
            // The move runs on s with its drawn state, not the one set in the probe, so moves out
            // of turn and moves in finished games are compared as well.
            TSpielFeldC erwartet = s;
            erwartet.ZugDurchfuehren(x1, y1, x2, y2);
            // The move functions change their argument, so every move needs a new copy of b. They
            // take field numbers in record order, 7x + y: D4 is 7 * 3 + 3 = 24.
            bitstellung::TBitStellung bit = b;
            if (s.Feld[x1][y1] == fiBelagerer)
              bitstellung::SchwarzZiehen(bit, 7 * x1 + y1, 7 * x2 + y2);
            else
              bitstellung::WeissZiehen(bit, 7 * x1 + y1, 7 * x2 + y2);
            TSpielFeldC ergebnis;
            bitstellung::InSpielFeld(bit, ergebnis);
            ASSERT_TRUE(ergebnis.GleicheStellung(erwartet))
                << StellungAlsText(s) << " state " << int(s.Status) << " move " << FeldName(x1, y1) << "-"
                << FeldName(x2, y2);
            ++zuege;
            // Only a change into the won state counts; a position drawn with that state already
            // set would otherwise inflate the number.
            koenigGefangen += erwartet.Status == stSchwarzGewonnen && s.Status != stSchwarzGewonnen;
            entkommen += erwartet.Status == stWeissGewonnen && s.Status != stWeissGewonnen;
            int vorher = 0, nachher = 0;
            for (int x = 0; x < 7; ++x)
              for (int y = 0; y < 7; ++y) {
                vorher += s.Feld[x][y] != fiLeer;
                nachher += erwartet.Feld[x][y] != fiLeer;
              }
            // The moving piece keeps the total the same, so differing totals mean that something
            // was captured. This counts moves with a capture, not captured pieces.
            geschlagen += vorher != nachher;
          }
      }
  }
  // The random positions must really have exercised the rare rules.
  EXPECT_GT(zuege, 10000);
  EXPECT_GT(koenigGefangen, 20);
  EXPECT_GT(entkommen, 100);
  EXPECT_GT(geschlagen, 1000);
}

// The register fill and the plain fill reach the same fields, and both
// are what a field-by-field walk through empty neighbours reaches.
TEST(BitBoardRules, BothFillsReachWhatAWalkReaches) {
  std::mt19937 zufall(5);
  for (int i = 0; i < 2000; ++i) {
    const TSpielFeldC s = Zufallsstellung(zufall);
    const bitstellung::TBitStellung b = bitstellung::AusSpielFeld(s);
    const std::uint64_t leer = bitstellung::Brett & ~b.Besetzt();
    std::uint64_t rs, rw, es, ew;
    bitstellung::Erreichbar(b.Schwarz, b.Weiss(), leer, rs, rw);
    bitstellung::ErreichbarEinfach(b.Schwarz, b.Weiss(), leer, es, ew);
    ASSERT_EQ(rs, es) << StellungAlsText(s);
    ASSERT_EQ(rw, ew) << StellungAlsText(s);
    // Walk: repeat until nothing changes, one field at a time.
    for (const auto& [seeds, erreicht] : {std::pair{b.Schwarz, rs}, std::pair{b.Weiss(), rw}}) {
      // The seeds are marked from the start, so the expected set holds the party's own fields
      // besides the empty ones it reaches.
      bool gesehen[7][7] = {};
      for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) gesehen[x][y] = (seeds & bitstellung::Bit(x, y)) != 0;
      // A field marked in this pass already serves its later neighbours in the same pass, but
      // spreading towards smaller x or y can need further passes. Marks are never taken back, so
      // the loop ends after a pass that adds none.
      for (bool weiter = true; weiter;) {
        weiter = false;
        for (int x = 0; x < 7; ++x)
          for (int y = 0; y < 7; ++y) {
            if (gesehen[x][y] || s.Feld[x][y] != fiLeer) continue;
            const bool nachbar = (x > 0 && gesehen[x - 1][y]) || (x < 6 && gesehen[x + 1][y]) ||
                                 (y > 0 && gesehen[x][y - 1]) || (y < 6 && gesehen[x][y + 1]);
            if (nachbar) gesehen[x][y] = weiter = true;
          }
      }
      std::uint64_t erwartet = 0;
      for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
          if (gesehen[x][y]) erwartet |= bitstellung::Bit(x, y);
      ASSERT_EQ(erreicht, erwartet) << StellungAlsText(s);
    }
  }
}
