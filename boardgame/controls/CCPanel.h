#pragma once
// A container with an optional two-pixel sunken border, two optional
// one-pixel bevels and a centred caption, in the colours of its scheme.

#include "CCGeneral.h"

enum TCCPanelBevelMode { ccpbmNone, ccpbmLower, ccpbmRaised };

class TCCPanel : public TCCComponent {
 public:
  // Holds child controls; no tab stop.
  explicit TCCPanel(TComponent* AOwner);

  // Read and written directly: a change shows at the next repaint.
  TCCPanelBevelMode BevelInner = ccpbmNone;  // inside the border, inset by BorderWidth
  TCCPanelBevelMode BevelOuter = ccpbmNone;  // at the edge, or just inside the border
  TBorderStyle BorderStyle = bsNone;         // bsSingle: two-pixel sunken border
  int BorderWidth = 0;                       // extra inset of the inner bevel

  AnsiString caption() const { return Caption(); }
  void Setcaption(const AnsiString& Value) { SetCaption(Value); }

 protected:
  void Paint() override;

 private:
  void Bevel(TCCPanelBevelMode Mode, int X1, int Y1, int X2, int Y2);
};
