#pragma once
// What the editor's text logic asks of the window it lives in: the size of
// the text area, text widths in the control's font, the two window scroll
// bars, the repaint, the clipboard and the completion popup. The control
// answers with its own window; tests answer with a fake, so the logic runs
// without any window.

#include "AnsiString.h"

enum class TLeiste { Vertikal, Horizontal };

class TMemoFenster {
 public:
  virtual ~TMemoFenster() = default;

  virtual int ClientBreite() = 0;
  virtual int ClientHoehe() = 0;
  // Width of a text in the control's canvas font, in pixels.
  virtual int TextBreite(const AnsiString& text) = 0;

  // Sets the bar to the range 0 .. max, page 0, the position `pos`; with
  // nothing to scroll the bar stays, disabled.
  virtual void LeisteSetzen(TLeiste leiste, int max, int pos) = 0;
  // The range maximum the bar holds.
  virtual int LeisteMax(TLeiste leiste) = 0;
  virtual void LeistenPosSetzen(TLeiste leiste, int pos) = 0;
  // The position the bar reports.
  virtual int LeistenPos(TLeiste leiste) = 0;

  // Paints the text area anew (the control's PaintText).
  virtual void Neuzeichnen() = 0;

  // Whether the clipboard holds plain text, its text, and setting it.
  virtual bool ZwischenablageHatText() = 0;
  virtual AnsiString ZwischenablageText() = 0;
  virtual void ZwischenablageSetzen(const AnsiString& text) = 0;

  // Shows the completion popup at the caret (the control's OpenKibitz).
  virtual void KibitzOeffnen() = 0;
};
