#pragma once
// TMemoText: the state of the editor control TNewColorMemo and the
// operations on it that need no window: the line list, the caret, the
// selection, text offsets, replacing the selection, the word at a position,
// undo and redo snapshots, the scroll offsets and ranges. The window side
// (sizes, text widths, scroll bars, repaint, clipboard) is reached through
// TMemoFenster, so all of this runs and tests without a window.
//
// Offsets count characters of the whole text in which every line, the last
// one included, is followed by CR LF; they are 64-bit, so no text that fits
// in memory overflows them.
//
// Undo and redo. UndoList holds recorded states, newest last; the oldest is
// the text the control started with or was last given whole, and it is
// never removed. A state is recorded when a key is released on another line
// than the newest state's line after the text changed, so all typing on one
// line is one step. The text may differ from the newest state (typing not
// recorded yet). Each Undo goes one state back that differs from the text
// on screen: away from unrecorded typing to the newest state, or from the
// newest state to the one before. Each Redo goes one state forward again.
// Only a real change of the text empties RedoList; releasing keys does not.
// States share every unchanged part of the text with each other.

#include "MemoFenster.h"
#include "MemoZeilen.h"
#include "Sets.h"
#include "Types.h"
#include "VexMargin.h"
#include "WortGrenzen.h"

#include <cstdint>
#include <vector>

// One undo or redo snapshot: the whole text and the caret.
struct TUnReDo {
  TZeilenStand Text;
  std::int32_t CaretX = 0;
  std::int32_t CaretY = 0;
};

// The word at the caret (GetWordAtCaret).
struct TBPWord {
  std::int32_t Start = 0;   // 1-based column at which Text was taken
  std::int32_t Line = 0;    // the caret line
  std::int32_t Length = 0;  // characters asked for
  AnsiString Text;
};

class TMemoText {
 public:
  explicit TMemoText(TMemoFenster& fenster);
  virtual ~TMemoText();
  TMemoText(const TMemoText&) = delete;
  TMemoText& operator=(const TMemoText&) = delete;

  // --- text, caret, selection ---------------------------------------------
  // The selected characters (CR LF for a line break), or the empty text
  // when SelLength < 1.
  AnsiString GetSelText() const;
  // Replaces the selection, or inserts at the caret. A text beginning with
  // the backspace character does nothing at all. The caret goes directly
  // behind the inserted text - also when the text breaks its lines with a
  // lone CR or LF, which the line list turns into CR LF - or to the next
  // line's start when that place lies inside a line break. The selection is
  // emptied, the text area repainted; no scrolling.
  void SetSelText(const AnsiString& v);

  // Column c of line y: c plus the length with breaks of the lines before y
  // (y limited to 0 .. Lines.Count()).
  std::int64_t PosToOffset(std::int32_t column, std::int32_t line) const;
  // Position (x = column, y = line) of an offset; an offset between the two
  // break characters gives the column one past the line end, the end of the
  // text (0, Lines.Count()), an offset past it (0, 0), a negative one that
  // column on line 0.
  TPoint OffsetToPos(std::int64_t offset) const;

  // The selection on the caret line, or the word at the caret with the
  // separator before it.
  TBPWord GetWordAtCaret() const;
  // Selects the word at a position, the caret at its end; repaints.
  void SelectWordAt(std::int32_t line, std::int32_t column);

  // --- line edits of Backspace and Delete -------------------------------
  // Removes the character at a column of a line.
  void ZeichenEntfernen(std::int32_t line, std::int32_t column);
  // Appends the following line to a line and deletes it.
  void ZeileAnhaengen(std::int32_t line);
  // Brings the caret into the text: line into 0 .. last, column into
  // 0 .. line length (a drag with the mouse may leave it outside).
  void CaretInDenText();

  // --- undo and redo -----------------------------------------------------
  // Run on every key-up: clears KeyIsDown and records a state when due.
  void RecordUndoStep(int key, bool shift);
  void Undo();
  void Redo();

  // --- scrolling -----------------------------------------------------------
  // Whole visible lines (ClientHeight div LineHeight; 0 without a height).
  std::int32_t SichtbareZeilen() const;
  void SetVScroll(std::int32_t value);
  void SetHScroll(std::int32_t value);
  std::int32_t GetScrollMax(TLeiste leiste) const;
  // Range 0 .. m (0 when negative, limited to 32 bits), position VScroll
  // or HScroll.
  void SetScrollMax(TLeiste leiste, std::int64_t m);
  // From the line count and the longest line; costs no scan of the text.
  void UpdateScrollRanges();
  // Changes VScroll and HScroll so the caret can be seen.
  void ScrollToCaret();
  std::int32_t GetCaretXPix() const;
  std::int32_t GetCaretYPix() const;

  // The text area is painted anew (the window's PaintText).
  void PaintText() { fenster_.Neuzeichnen(); }
  TMemoFenster& Fenster() const { return fenster_; }

  // --- state -------------------------------------------------------------
  TVexMargin Margin{this};
  std::int64_t SelStart = 0;
  std::int64_t SelLength = 0;  // 0: no selection
  std::int64_t SelAnchor = 0;  // where the last press outside a selection put the caret
  TMemoZeilen Lines{[this] { NeuerText(); }};
  const TByteSet SeparatorChars = kSeparatorChars;
  TByteSet SymbolChars = kSeparatorChars;
  TByteSet KeywordSymbolChars;
  std::int32_t CaretX = 0;  // 0 .. line length: the gap the caret stands in
  std::int32_t CaretY = 0;
  std::int32_t LineHeight = 15;
  std::int32_t CharWidth = 5;
  bool Painting = false;
  bool KeyIsDown = false;
  // Set: the caret stands at SelStart; cleared: at SelStart + SelLength.
  bool SelBackward = false;
  bool DragPending = false;
  std::int32_t VScroll = 0;  // first visible line
  std::int32_t HScroll = 0;  // pixels
  std::vector<TUnReDo> UndoList;
  std::vector<TUnReDo> RedoList;

 private:
  // Replaces the characters von .. bis-1 of the whole text by v, touching
  // only the lines they lie on. True when the lines changed; `dahinter` is
  // the position right behind v.
  bool TextErsetzen(std::int64_t von, std::int64_t bis, const AnsiString& v, TPoint& dahinter);
  void Geaendert();
  void NeuerText();

  TMemoFenster& fenster_;
};
