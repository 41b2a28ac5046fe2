/*
 * Models the editor's key handling on a plain list of lines, without a window, recomputing text,
 * offsets and scroll ranges in full where they are needed. A key press runs through Runter, then
 * Zeichen if it yields a character, then Hoch: the first two edit, the last records the undo
 * snapshot. Selections are byte offsets into the whole text, in which each line is followed by CR
 * LF, while the caret is a column and a line; PosToOffset and OffsetToPos translate between them.
 * The list of lines and the undo list are never empty, and much of the indexing relies on that.
 */
#include "ReferenzMemo.h"

#include "Classes.h"

#include <algorithm>
#include <climits>

namespace {

// Gives at least one line, even for empty text, so that the last line's index is never negative.
std::vector<AnsiString> Aufteilen(const AnsiString& text) {
  std::vector<AnsiString> zeilen = SplitLines(text);
  if (zeilen.empty()) zeilen.push_back(AnsiString());
  return zeilen;
}

// Limits to the int range, where a plain cast would wrap.
int Zeichen32(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

bool Trenner(unsigned char c) {
  switch (c) {
    case ' ': case '!': case '"': case '#': case '%': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case '-': case '.': case '/': case ':': case ';': case '<':
    case '=': case '>': case '?': case '[': case '\\': case ']': case '{': case '}': case '~':
    case 167: case 178: case 180:
      return true;
    default:
      return false;
  }
}

// The two arrays run in parallel: key 81 stands at the same place as 64, so Q gives @. An added
// pair must go into both arrays and raise the loop bound. -1 means the key has no entry.
int TabellenZeichen(int key) {
  const int codes[] = {48, 50, 51, 55, 56, 57, 65, 67, 69, 70, 76, 77, 79, 81, 82, 84, 88, 89, 187, 189, 219, 226};
  const int zeichen[] = {125, 178, 179, 123, 91, 93, 198, 169, 128, 131, 163, 181,
                         216, 64,  174, 153, 215, 165, 126, 177, 92, 124};
  for (int i = 0; i < 22; ++i)
    if (codes[i] == key) return zeichen[i];
  return -1;
}

}  // namespace

TReferenzMemo::TReferenzMemo(TReferenzFenster fenster) : f_(fenster) {
  Zeilen.push_back(AnsiString());
  Lesezeichen.fill(-1);
  // Taken after the first line exists, so the base snapshot is CR LF, just as Text() gives it.
  // Undo and Hoch read UndoList.back() without testing for an empty list.
  UndoList.push_back({Text(), 0, 0});
}

AnsiString TReferenzMemo::Text() const {
  AnsiString t;
  for (const AnsiString& z : Zeilen) t += z + "\r\n";
  return t;
}

void TReferenzMemo::SetText(const AnsiString& text) {
  Zeilen = Aufteilen(text);
  CaretX = CaretY = 0;
  SelStart = SelLength = 0;
  SelBackward = false;
  Lesezeichen.fill(-1);
  // The loaded text becomes the only snapshot, so Undo cannot go back past it.
  UndoList.assign(1, {Text(), 0, 0});
  RedoList.clear();
  VScroll = HScroll = 0;
  // With 100 lines and 20 of them visible the maximum is 81.
  SetScrollMax(true, static_cast<std::int64_t>(Zeilen.size()) - Sichtbar() + 1);
  std::int64_t laengste = 0;
  for (const AnsiString& z : Zeilen) laengste = std::max<std::int64_t>(laengste, static_cast<std::int64_t>(z.size()));
  SetScrollMax(false, f_.BreiteW * laengste - f_.ClientBreite + f_.MarginBreite + f_.BreiteH);
  ++Neuzeichnungen;
}

std::int64_t TReferenzMemo::PosToOffset(int column, int line) const {
  std::int64_t o = column;
  for (int k = 0; k < std::min<int>(line, static_cast<int>(Zeilen.size())); ++k)
    o += static_cast<std::int64_t>(Zeilen[static_cast<std::size_t>(k)].size()) + 2;
  return o;
}

void TReferenzMemo::OffsetToPos(std::int64_t o, int& column, int& line) const {
  for (std::size_t k = 0; k < Zeilen.size(); ++k) {
    const std::int64_t r = o - (static_cast<std::int64_t>(Zeilen[k].size()) + 2);
    if (r < 0) {
      column = Zeichen32(o);
      line = static_cast<int>(k);
      return;
    }
    // Exactly at the end of this line's break. After the last line this gives a line index one
    // past the end, which SetSelText corrects. An offset beyond the whole text falls out of the
    // loop and gives 0, 0.
    if (r == 0) {
      column = 0;
      line = static_cast<int>(k) + 1;
      return;
    }
    o = r;
  }
  column = 0;
  line = 0;
}

AnsiString TReferenzMemo::GetSelText() const {
  if (SelLength < 1) return AnsiString();
  const AnsiString t = Text();
  // substr throws for a start beyond the text but cuts an overlong length itself, so only the
  // start is limited.
  const std::int64_t von = std::clamp<std::int64_t>(SelStart, 0, static_cast<std::int64_t>(t.size()));
  return t.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(SelLength));
}

void TReferenzMemo::Ersetzen(const AnsiString& neu) {
  std::vector<AnsiString> zeilen = Aufteilen(neu);
  // An edit that leaves the lines as they were keeps the redo steps.
  if (zeilen == Zeilen) return;
  Zeilen = std::move(zeilen);
  RedoList.clear();
}

// Replaces the selection, or inserts at the caret if nothing is selected, and puts the caret
// behind the new text. The edit is made on the whole text, which is then split again, so breaks
// inside v become lines.
void TReferenzMemo::SetSelText(const AnsiString& v) {
  if (!v.empty() && v[0] == '\b') return;
  const AnsiString t = Text();
  const std::int64_t n = static_cast<std::int64_t>(t.size());
  std::int64_t p = 0, weg = 0;
  if (SelLength > 0) {
    p = SelStart;
    weg = SelLength;
  } else {
    p = PosToOffset(CaretX, CaretY);
  }
  // Undo and Redo leave the selection fields alone, so a selection may reach beyond a text that
  // has become shorter.
  const std::int64_t vorne = std::clamp<std::int64_t>(p, 0, n);
  const std::int64_t hinten = std::clamp<std::int64_t>(p + weg, 0, n);
  const AnsiString neu = t.substr(0, static_cast<std::size_t>(vorne)) + v + t.substr(static_cast<std::size_t>(hinten));
  Ersetzen(neu);
  // Directly behind the inserted text: the characters of the new whole text
  // before that place, where every lone CR or LF has become CR LF. A place
  // between CR and LF is taken behind the LF.
  std::size_t q = static_cast<std::size_t>(vorne) + v.size();
  if (q > 0 && q < neu.size() && neu[q - 1] == '\r' && neu[q] == '\n') ++q;
  std::int64_t o = 0;
  for (std::size_t i = 0; i < q; ++i) {
    if (neu[i] == '\r' && i + 1 < neu.size() && neu[i + 1] == '\n') {
      o += 2;
      ++i;
    } else if (neu[i] == '\r' || neu[i] == '\n') {
      o += 2;
    } else {
      o += 1;
    }
  }
  OffsetToPos(o, CaretX, CaretY);
  const int letzte = static_cast<int>(Zeilen.size()) - 1;
  if (CaretY > letzte || CaretX > static_cast<int>(Zeilen[static_cast<std::size_t>(CaretY)].size())) {
    if (CaretY < letzte) {
      ++CaretY;
      CaretX = 0;
    } else {
      CaretY = letzte;
      CaretX = static_cast<int>(Zeilen[static_cast<std::size_t>(letzte)].size());
    }
  }
  SelLength = 0;
  SelBackward = false;
  ++Neuzeichnungen;
}

// Only whole lines count; a line height of 0 gives 0 instead of a division by zero.
int TReferenzMemo::Sichtbar() const { return f_.LineHeight > 0 ? f_.ClientHoehe / f_.LineHeight : 0; }

void TReferenzMemo::SetScrollMax(bool vertikal, std::int64_t m) {
  (vertikal ? ScrollMaxV : ScrollMaxH) = static_cast<int>(std::clamp<std::int64_t>(m, 0, INT_MAX));
}

// If the text equals the newest snapshot, that snapshot is dropped and the one below restored.
// Otherwise there are edits not yet recorded, and the newest snapshot itself is restored and kept.
// With snapshots A and B, text B goes back to A, while an unrecorded C goes back to B.
void TReferenzMemo::Undo() {
  if (Text() == UndoList.back().Text) {
    if (UndoList.size() == 1) return;
    RedoList.push_back({Text(), CaretX, CaretY});
    UndoList.pop_back();
  } else {
    RedoList.push_back({Text(), CaretX, CaretY});
  }
  Zeilen = Aufteilen(UndoList.back().Text);
  CaretX = UndoList.back().CaretX;
  CaretY = UndoList.back().CaretY;
}

void TReferenzMemo::Redo() {
  if (RedoList.empty()) return;
  // A copy, because pop_back destroys the element. It also becomes the newest undo snapshot, so
  // the next Undo steps back from it.
  TSchnappschuss s = RedoList.back();
  RedoList.pop_back();
  Zeilen = Aufteilen(s.Text);
  CaretX = s.CaretX;
  CaretY = s.CaretY;
  UndoList.push_back(s);
}

void TReferenzMemo::Runter(int key, TModifikatoren mod) {
  KeyIsDown = true;
  KeyAction(key, mod);
}

// Works in stages: edit or move, Ctrl commands, bring the caret back into the text, selection,
// scrolling. The moves may leave the caret outside the text until the third stage, and an early
// return skips every later stage, including the redraw count.
void TReferenzMemo::KeyAction(int key, TModifikatoren mod) {
  auto laenge = [&](int y) { return static_cast<int>(Zeilen[static_cast<std::size_t>(y)].size()); };
  auto letzte = [&] { return static_cast<int>(Zeilen.size()) - 1; };
  // Zeichen may only match its character against a table character from the latest key-down.
  tabellenZeichen_ = -1;

  // The caret into the text before the key acts.
  CaretY = std::clamp(CaretY, 0, letzte());
  CaretX = std::clamp(CaretX, 0, laenge(CaretY));

  if (key == VK_ESCAPE) SelLength = 0;

  // Keeps the Delete branch below from removing another character after Shift+Delete has cut.
  bool ausgeschnitten = false;
  if (mod.Shift && key == VK_INSERT) {
    if (Zwischenablage) SetSelText(*Zwischenablage);
  }
  if (mod.Shift && key == VK_DELETE) {
    Zwischenablage = GetSelText();
    SetSelText("");
    ausgeschnitten = true;
  }

  // The place before the move, from which a new Shift selection starts.
  const int altX = CaretX, altY = CaretY;
  if (key == VK_BACK) {
    if (SelLength > 0) {
      SetSelText("");
    } else if (CaretX >= 1) {
      CaretX -= 1;
      Zeilen[static_cast<std::size_t>(CaretY)].erase(static_cast<std::size_t>(CaretX), 1);
      RedoList.clear();
    } else if (CaretY >= 1) {
      CaretY -= 1;
      // Taken before the lines are joined, so the caret lands on the seam: ab and cd give abcd
      // with the caret at 2.
      CaretX = laenge(CaretY);
      Zeilen[static_cast<std::size_t>(CaretY)] += Zeilen[static_cast<std::size_t>(CaretY) + 1];
      Zeilen.erase(Zeilen.begin() + CaretY + 1);
      // Direct changes to Zeilen bypass Ersetzen, so the redo steps must be dropped here.
      RedoList.clear();
    } else {
      return;
    }
  } else if (key == VK_PRIOR) {
    CaretY -= Sichtbar();
    if (CaretY < 0) CaretY = 0;
  } else if (key == VK_NEXT) {
    CaretY += Sichtbar();
    if (CaretY > letzte()) CaretY = letzte();
  } else if (key == VK_END) {
    if (mod.Ctrl) CaretY = letzte();
    CaretX = laenge(CaretY);
  } else if (key == VK_HOME) {
    if (mod.Ctrl) CaretY = 0;
    CaretX = 0;
  } else if (key == VK_LEFT) {
    // May become -1, which later wraps to the end of the previous line; VK_RIGHT likewise may go
    // one past the end.
    CaretX -= 1;
  } else if (key == VK_UP) {
    CaretY -= 1;
  } else if (key == VK_RIGHT) {
    CaretX += 1;
  } else if (key == VK_DOWN) {
    CaretY += 1;
  } else if (key == VK_DELETE && !ausgeschnitten) {
    if (SelLength > 0) {
      SetSelText("");
    } else if (CaretX < laenge(CaretY)) {
      Zeilen[static_cast<std::size_t>(CaretY)].erase(static_cast<std::size_t>(CaretX), 1);
      RedoList.clear();
    } else if (CaretY < letzte()) {
      Zeilen[static_cast<std::size_t>(CaretY)] += Zeilen[static_cast<std::size_t>(CaretY) + 1];
      Zeilen.erase(Zeilen.begin() + CaretY + 1);
      RedoList.clear();
    } else {
      return;
    }
  }

  bool sprung = false;
  if (mod.Ctrl) {
    const int zeichen = mod.Alt ? TabellenZeichen(key) : -1;
    if (zeichen >= 0) {
      // Noted before SetSelText moves the caret; Zeichen uses it to find this character again.
      tabellenOffset_ = SelLength > 0 ? SelStart : PosToOffset(CaretX, CaretY);
      SetSelText(AnsiString(1, static_cast<char>(zeichen)));
      tabellenZeichen_ = zeichen;
    } else if (key == VK_SPACE) {
      ++KibitzAufrufe;
    } else if (key == VK_LEFT) {
      // The caret has already moved one to the left, so a caret right behind a separator does not
      // stay there. In "foo bar", 7 becomes 6 and the scan stops at 4, behind the space; from 4 it
      // goes on to 0. At -1 the scan is skipped and the line wrap applies.
      int i = CaretX;
      const AnsiString& z = Zeilen[static_cast<std::size_t>(CaretY)];
      if (i >= 0) {
        for (;;) {
          if (i == 0) {
            CaretX = 0;
            break;
          }
          if (Trenner(static_cast<unsigned char>(z[static_cast<std::size_t>(i) - 1]))) {
            CaretX = i;
            break;
          }
          i -= 1;
        }
      }
    } else if (key == VK_RIGHT) {
      // Already moved one to the right, so i is at least 1 and the index i - 1 is valid. In "foo
      // bar" the scan from 0 stops at 4. Past the line end it is skipped, and the caret wraps to
      // the next line.
      int i = CaretX;
      const AnsiString& z = Zeilen[static_cast<std::size_t>(CaretY)];
      const int n = static_cast<int>(z.size());
      if (i <= n) {
        for (;;) {
          if (Trenner(static_cast<unsigned char>(z[static_cast<std::size_t>(i) - 1])) || i >= n) {
            CaretX = i;
            break;
          }
          i += 1;
        }
      }
    } else if (key >= '0' && key <= '9') {
      const int n = key - '0';
      if (mod.Shift) {
        Lesezeichen[static_cast<std::size_t>(n)] = CaretY < static_cast<int>(Zeilen.size()) ? CaretY : -1;
      } else {
        // Bookmarks are plain line indices that edits do not move; one now beyond the end is
        // cleared.
        if (Lesezeichen[static_cast<std::size_t>(n)] >= static_cast<int>(Zeilen.size()))
          Lesezeichen[static_cast<std::size_t>(n)] = -1;
        if (Lesezeichen[static_cast<std::size_t>(n)] != -1) {
          CaretY = Lesezeichen[static_cast<std::size_t>(n)];
          sprung = true;
        }
      }
    } else if (key == 'C') {
      Zwischenablage = GetSelText();
    } else if (key == 'V') {
      if (Zwischenablage) SetSelText(*Zwischenablage);
    } else if (key == 'X') {
      // The copy must come first, since SetSelText removes the selection.
      Zwischenablage = GetSelText();
      SetSelText("");
    } else if (key == 'Z') {
      if (mod.Shift)
        Redo();
      else
        Undo();
    }
  }

  if (CaretY > letzte()) CaretY = letzte();
  if (CaretY < 0) CaretY = 0;
  if (CaretX > laenge(CaretY)) {
    // A vertical move or a bookmark jump onto a shorter line stops at its end, while VK_RIGHT past
    // the end goes on to the next line.
    if (key == VK_UP || key == VK_DOWN || sprung) {
      CaretX = laenge(CaretY);
    } else if (CaretY < letzte()) {
      CaretY += 1;
      CaretX = 0;
    } else {
      CaretX = laenge(letzte());
      // Leaves before the selection stage, so VK_RIGHT at the end of the text keeps the selection
      // as it was; VK_LEFT at the start does the same below.
      return;
    }
  }
  if (CaretX < 0) {
    CaretY -= 1;
    if (CaretY < 0) {
      CaretX = 0;
      CaretY = 0;
      return;
    }
    CaretX = laenge(CaretY);
  }

  // Page keys are not in this list and leave the selection alone.
  if (key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) {
    const std::int64_t o = PosToOffset(altX, altY);
    const std::int64_t n = PosToOffset(CaretX, CaretY);
    if (!mod.Shift) {
      SelBackward = false;
      SelLength = 0;
      SelStart = n;
    } else if (SelLength == 0) {
      if (n >= o) {
        SelStart = o;
        SelLength = n - o;
        SelBackward = false;
      } else {
        SelStart = n;
        SelLength = o - n;
        SelBackward = true;
      }
    } else {
      // The anchor is the end that stays put. With start 5 and length 3 going forward it is 5: a
      // move to 2 gives start 2, length 3, backward, and from there a move to 9 gives start 5,
      // length 4, forward.
      const std::int64_t anker = SelBackward ? SelStart + SelLength : SelStart;
      if (n < anker) {
        SelStart = n;
        SelLength = anker - n;
        SelBackward = true;
      } else {
        SelStart = anker;
        SelLength = n - anker;
        SelBackward = false;
      }
    }
  }

  // The scroll ranges from a scan of all lines, then the caret into view.
  const int v = Sichtbar();
  SetScrollMax(true, static_cast<std::int64_t>(Zeilen.size()) - v + 1);
  std::int64_t laengste = 0;
  for (const AnsiString& z : Zeilen) laengste = std::max<std::int64_t>(laengste, static_cast<std::int64_t>(z.size()));
  SetScrollMax(false, f_.BreiteW * laengste - f_.ClientBreite + f_.MarginBreite + f_.BreiteH);
  if (ScrollMaxV > 0) {
    if (CaretY < VScroll) VScroll = CaretY;
    if (static_cast<std::int64_t>(CaretY) > static_cast<std::int64_t>(VScroll) + v - 1)
      VScroll = Zeichen32(static_cast<std::int64_t>(CaretY) - v + 1);
    if (VScroll < 0) VScroll = 0;
  } else if (VScroll != 0) {
    VScroll = 0;
  }
  if (ScrollMaxH > 0) {
    // Calculated in 64 bits, as column times width can exceed an int.
    const std::int64_t x = static_cast<std::int64_t>(CaretX) * f_.BreiteM;
    if (x < HScroll) HScroll = Zeichen32(x);
    if (x > static_cast<std::int64_t>(f_.ClientBreite) + HScroll - 2 * f_.BreiteM - f_.MarginBreite)
      HScroll = Zeichen32(x - f_.ClientBreite + f_.BreiteM + f_.MarginBreite);
  } else if (HScroll != 0) {
    HScroll = 0;
  }
  ++Neuzeichnungen;
}

void TReferenzMemo::Zeichen(unsigned char ch, TModifikatoren mod) {
  // Ctrl commands were already carried out at key-down.
  if (mod.Ctrl && !mod.Alt) return;
  // The key-down may already have inserted a table character. If the same character arrives it is
  // dropped, so it does not appear twice. If a different one arrives, the table character is
  // selected so that SetSelText replaces it, but only while it is still at its offset with the
  // caret right behind it.
  if (mod.Ctrl && mod.Alt) {
    if (ch < 32) return;
    const int tabelle = tabellenZeichen_;
    tabellenZeichen_ = -1;
    if (tabelle == ch) return;
    if (tabelle >= 0 && SelLength == 0 && tabellenOffset_ >= 0 &&
        tabellenOffset_ < static_cast<std::int64_t>(Text().size()) &&
        static_cast<unsigned char>(Text()[static_cast<std::size_t>(tabellenOffset_)]) == tabelle &&
        PosToOffset(CaretX, CaretY) == tabellenOffset_ + 1) {
      SelStart = tabellenOffset_;
      SelLength = 1;
      SelBackward = false;
    }
  }
  // Backspace and Escape were handled at key-down.
  if (ch == 8 || ch == 27) return;
  // Enter arrives as a CR, which splits the line: in ab with the caret at 1 it gives the lines a
  // and b, with the caret at the start of b.
  SetSelText(AnsiString(1, static_cast<char>(ch)));
}

void TReferenzMemo::Hoch(int key, TModifikatoren mod) {
  KeyIsDown = false;
  const TSchnappschuss& top = UndoList.back();
  // No snapshot while the caret is on the line of the newest one, so typing within a line gathers
  // into a single undo step. This cheap test also spares building the whole text.
  if (top.CaretY == CaretY) return;
  if (Text() == top.Text) return;
  if (key == 'Z' && mod.Shift) return;
  UndoList.push_back({Text(), CaretX, CaretY});
  // A newly recorded state makes the undone ones unreachable.
  RedoList.clear();
}
