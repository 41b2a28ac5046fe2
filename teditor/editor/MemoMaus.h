#pragma once
// TMemoMaus: what the editor does with the mouse and its scroll bars, on
// its text logic, without a window: placing the caret with a press,
// selecting by dragging (the view follows a drag beyond the visible text,
// never past the text), moving the selected text by drag-and-drop,
// selecting a word with a double click, the wheel and every scroll code of
// both bars. Points are client pixels; every operation repaints except a
// release that moves nothing.
//
// The wheel keeps what is left of a notch (120) between messages, so fine
// wheels and touchpads that send smaller steps still scroll. Thumb
// positions are taken whole, as the bar reports them, not cut to 16 bits.

#include "MemoText.h"

// The scroll bars' codes.
enum class TBlaettern { ZeileZurueck, ZeileVor, SeiteZurueck, SeiteVor, Daumen, Anfang, Ende, Anderes };

class TMemoMaus {
 public:
  explicit TMemoMaus(TMemoText& text) : t_(text) {}

  void Druecken(int x, int y);
  // Whether the point lies inside the selection (the arrow cursor shows).
  bool Ziehen(int x, int y, bool linkeTaste);
  void Loslassen(int x, int y);
  void Doppelklick(int x, int y);
  void Rad(int distanz);
  // A scroll code; `daumen` is the thumb position for Daumen.
  void Vertikal(TBlaettern code, std::int64_t daumen);
  void Horizontal(TBlaettern code, std::int64_t daumen);

 private:
  struct TStelle {
    std::int32_t Spalte;
    std::int32_t Zeile;
  };
  TStelle Stelle(int x, int y) const;
  void AmTextBegrenzen(TStelle& s) const;
  // Brings the dragged caret into view, the view kept within the text.
  void DemZiehenFolgen();

  TMemoText& t_;
  int radRest_ = 0;
};
