/*
 * Carries out key presses on the text: clipboard and editing keys and caret steps first, then Ctrl
 * combinations; after that the caret is brought back into the text, the selection adjusted and the
 * view repainted. A step may leave the caret just outside its line, and the limiting part turns
 * that into a line change. KeyAction and Zeichen share tabellenZeichen_ and tabellenOffset_, so
 * that a character put in by a Ctrl+Alt key is not entered again when its character message
 * follows.
 */
#include "MemoTastatur.h"

#include "VirtualKeys.h"

#include <algorithm>

int StrgAltZeichen(int key) {
  // The values are Windows-1252 codes, one byte each; -1 means the key has no entry. Such a key
  // goes on to the other Ctrl commands, so Ctrl+Alt+1 still reaches bookmark 1.
  switch (key) {
    case '0': return '}';
    case '2': return 178;  // ²
    case '3': return 179;  // ³
    case '7': return '{';
    case '8': return '[';
    case '9': return ']';
    case 'A': return 198;  // Æ
    case 'C': return 169;  // ©
    case 'E': return 128;  // €
    case 'F': return 131;  // ƒ
    case 'L': return 163;  // £
    case 'M': return 181;  // µ
    case 'O': return 216;  // Ø
    case 'Q': return '@';
    case 'R': return 174;  // ®
    case 'T': return 153;  // ™
    case 'X': return 215;  // ×
    case 'Y': return 165;  // ¥
    case 187: return '~';   // VK_OEM_PLUS, German layout: +
    case 189: return 177;   // VK_OEM_MINUS, German layout: -  -> ±
    case 219: return '\\';  // VK_OEM_4, German layout: ß
    case 226: return '|';   // VK_OEM_102, German layout: the key left of Y
    default: return -1;
  }
}

void TMemoTastatur::TasteRunter(int key, TUmschaltung u) {
  t_.KeyIsDown = true;
  KeyAction(key, u);
}

void TMemoTastatur::KeyAction(int key, TUmschaltung u) {
  TMemoFenster& fenster = t_.Fenster();
  // Forgets the character of an earlier key, so that Zeichen cannot match it against this one.
  tabellenZeichen_ = -1;
  t_.CaretInDenText();

  if (key == VK_ESCAPE) t_.SelLength = 0;

  bool ausgeschnitten = false;
  if (u.Shift && key == VK_INSERT) {
    if (fenster.ZwischenablageHatText()) t_.SetSelText(fenster.ZwischenablageText());
  } else if (u.Shift && key == VK_DELETE) {
    fenster.ZwischenablageSetzen(t_.GetSelText());
    t_.SetSelText(AnsiString());
    ausgeschnitten = true;
  }

  // Taken before the caret moves, because Auswahl anchors a new selection here.
  const std::int32_t altX = t_.CaretX, altY = t_.CaretY;
  switch (key) {
    case VK_BACK:
      if (t_.SelLength > 0) {
        t_.SetSelText(AnsiString());
      } else if (t_.CaretX >= 1) {
        --t_.CaretX;
        t_.ZeichenEntfernen(t_.CaretY, t_.CaretX);
      } else if (t_.CaretY >= 1) {
        --t_.CaretY;
        // The upper line's old length is where the two lines meet, so it is read before the join.
        t_.CaretX = t_.Lines.Length(t_.CaretY);
        t_.ZeileAnhaengen(t_.CaretY);
      } else {
        return;  // at the start of the text
      }
      break;
    case VK_PRIOR: t_.CaretY = std::max(0, t_.CaretY - t_.SichtbareZeilen()); break;
    case VK_NEXT: t_.CaretY = std::min(t_.Lines.Count() - 1, t_.CaretY + t_.SichtbareZeilen()); break;
    case VK_END:
      if (u.Ctrl) t_.CaretY = t_.Lines.Count() - 1;
      t_.CaretX = t_.Lines.Length(t_.CaretY);
      break;
    case VK_HOME:
      if (u.Ctrl) t_.CaretY = 0;
      t_.CaretX = 0;
      break;
    // From column 0 this gives -1, which the limiting part below turns into the end of the line
    // above.
    case VK_LEFT: --t_.CaretX; break;
    case VK_UP: --t_.CaretY; break;
    case VK_RIGHT: ++t_.CaretX; break;
    case VK_DOWN: ++t_.CaretY; break;
    case VK_DELETE:
      // Shift+Delete has already cut the selection; without this the character behind it would go
      // too.
      if (ausgeschnitten) break;
      if (t_.SelLength > 0) {
        t_.SetSelText(AnsiString());
      } else if (t_.CaretX < t_.Lines.Length(t_.CaretY)) {
        t_.ZeichenEntfernen(t_.CaretY, t_.CaretX);
      } else if (t_.CaretY < t_.Lines.Count() - 1) {
        t_.ZeileAnhaengen(t_.CaretY);
      } else {
        return;  // at the end of the text
      }
      break;
    default: break;
  }

  bool lesezeichenSprung = false;
  if (u.Ctrl) {
    const int zeichen = u.Alt ? StrgAltZeichen(key) : -1;
    if (zeichen >= 0) {
      // The place where the character will land, worked out before the insertion changes selection
      // and caret.
      tabellenOffset_ = t_.SelLength > 0 ? t_.SelStart : t_.PosToOffset(t_.CaretX, t_.CaretY);
      t_.SetSelText(AnsiString(1, static_cast<char>(zeichen)));
      tabellenZeichen_ = zeichen;
    } else if (key >= '0' && key <= '9') {
      if (u.Shift) {
        t_.Margin.SetBookmark(key - '0', t_.CaretY);
      } else {
        const std::int32_t zeile = t_.Margin.GetBookmark(key - '0');
        if (zeile != -1) {
          t_.CaretY = zeile;
          lesezeichenSprung = true;
        }
      }
    } else {
      switch (key) {
        case VK_SPACE: fenster.KibitzOeffnen(); break;
        case VK_LEFT:
          // The caret has already moved one column left in the first switch. At -1 the word search
          // is skipped and the line change applies.
          if (t_.CaretX >= 0) t_.CaretX = WortLinks(t_.Lines.Zeile(t_.CaretY), t_.CaretX, t_.SeparatorChars);
          break;
        case VK_RIGHT:
          if (t_.CaretX <= t_.Lines.Length(t_.CaretY))
            t_.CaretX = WortRechts(t_.Lines.Zeile(t_.CaretY), t_.CaretX, t_.SeparatorChars);
          break;
        case 'C': fenster.ZwischenablageSetzen(t_.GetSelText()); break;
        case 'V':
          if (fenster.ZwischenablageHatText()) t_.SetSelText(fenster.ZwischenablageText());
          break;
        case 'X':
          fenster.ZwischenablageSetzen(t_.GetSelText());
          t_.SetSelText(AnsiString());
          break;
        case 'Z':
          if (u.Shift)
            t_.Redo();
          else
            t_.Undo();
          break;
        default: break;
      }
    }
  }

  // Limit the caret to the text.
  const std::int32_t letzte = t_.Lines.Count() - 1;
  t_.CaretY = std::clamp(t_.CaretY, 0, letzte);
  // In a line of 8 characters, Right from column 8 gives 9 and goes on to column 0 of the next
  // line, while Up, Down or a bookmark jump arriving with column 12 stops at 8.
  if (t_.CaretX > t_.Lines.Length(t_.CaretY)) {
    if (key == VK_UP || key == VK_DOWN || lesezeichenSprung) {
      t_.CaretX = t_.Lines.Length(t_.CaretY);
    } else if (t_.CaretY < letzte) {
      ++t_.CaretY;
      t_.CaretX = 0;
    } else {
      t_.CaretX = t_.Lines.Length(letzte);
      return;  // past the end of the text
    }
  }
  if (t_.CaretX < 0) {
    --t_.CaretY;
    if (t_.CaretY < 0) {
      t_.CaretX = 0;
      t_.CaretY = 0;
      return;  // before the start of the text
    }
    t_.CaretX = t_.Lines.Length(t_.CaretY);
  }

  switch (key) {
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: Auswahl(u.Shift, t_.PosToOffset(altX, altY)); break;
    default: break;
  }

  t_.UpdateScrollRanges();
  t_.ScrollToCaret();
  t_.PaintText();
}

void TMemoTastatur::Auswahl(bool shift, std::int64_t alt) {
  const std::int64_t neu = t_.PosToOffset(t_.CaretX, t_.CaretY);
  if (!shift) {
    t_.SelBackward = false;
    t_.SelLength = 0;
    t_.SelStart = neu;
    return;
  }
  // A new selection spans from the old caret, an existing one from the end
  // the caret is not at. A step over a line break thus takes in both of
  // its characters.
  const std::int64_t anker =
      t_.SelLength == 0 ? alt : t_.SelBackward ? t_.SelStart + t_.SelLength : t_.SelStart;
  // From offset 5, Shift+Right selects 5 to 6 and Shift+Left brings the length back to 0. Another
  // Shift+Left takes the old caret, 5, as its anchor and selects 4 to 5 backward.
  t_.SelBackward = neu < anker;
  t_.SelStart = std::min(neu, anker);
  t_.SelLength = neu < anker ? anker - neu : neu - anker;
}

void TMemoTastatur::Zeichen(unsigned char ch, TUmschaltung u) {
  // With Ctrl alone the key was a command for KeyAction and enters no text.
  if (u.Ctrl && !u.Alt) return;
  if (u.Ctrl && u.Alt) {
    // A character typed with AltGr. Control codes of Ctrl+Alt combinations
    // are no characters.
    if (ch < 32) return;
    const int tabelle = tabellenZeichen_;
    // Cleared on first use, so a second character from the same key press is entered normally.
    tabellenZeichen_ = -1;
    if (tabelle == ch) return;  // the table already put it in
    // The table's character is replaced only while it still stands directly before the caret and
    // nothing is selected; otherwise the new one is simply inserted.
    if (tabelle >= 0 && t_.SelLength == 0 &&
        t_.Lines.Stand().Ausschnitt(tabellenOffset_, 1) == AnsiString(1, static_cast<char>(tabelle)) &&
        t_.PosToOffset(t_.CaretX, t_.CaretY) == tabellenOffset_ + 1) {
      // The layout produced another character: it takes the table's place.
      t_.SelStart = tabellenOffset_;
      t_.SelLength = 1;
      t_.SelBackward = false;
    }
  }
  // Backspace and Escape arrive as characters too, but KeyAction has already acted on them.
  if (ch == 8 || ch == 27) return;
  t_.SetSelText(AnsiString(1, static_cast<char>(ch)));
}

void TMemoTastatur::TasteHoch(int key, TUmschaltung u) { t_.RecordUndoStep(key, u.Shift); }
