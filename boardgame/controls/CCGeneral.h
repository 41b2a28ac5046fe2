#pragma once
// The ground of the themed controls.
//
// TCCDarstellungsSteuerung - the colour scheme: passes the system colours
//                            through (ccdmNormal) or replaces twelve of them
//                            and three derived shades by its own colours.
// Zeichne...Rahmen         - the raised, sunken and edit frames, one or two
//                            pixels wide, drawn on any canvas with a scheme.
//                            Without a scheme they draw a red cross instead,
//                            so a forgotten scheme shows at once.
// TCCComponent             - base of every themed windowed control: holds
//                            the scheme reference and draws the frames on its
//                            own canvas.
// TCCVirtualComponent      - base of the windowless logic objects that paint
//                            and handle input inside a rectangle of their
//                            control (scroll bar, edit).

#include "Classes.h"
#include "Colors.h"
#include "Components.h"
#include "Controls.h"
#include "Graphics.h"
#include "Messages.h"

enum TCCDarstellungsMode { ccdmNormal, ccdmCustomColor };

class TCCDarstellungsSteuerung : public TComponent {
 public:
  // Takes every colour from the system as it is now.
  explicit TCCDarstellungsSteuerung(TComponent* AOwner);

  // The colour to use in place of system colour Index.
  TColor GetFarbe(int Index) const;
  // A derived shade: (COLOR_SCROLLBAR, 1) the lighter stripe colour,
  // (COLOR_SCROLLBAR, 2) the fill of a pressed page area, (COLOR_GRAYTEXT, 1)
  // the light half of engraved text; any other pair is GetFarbe(Index).
  TColor GetFarbVariante(int Index, int Variante) const;

  // Read and written directly; a change shows at the next repaint of each
  // control. The colours count only in ccdmCustomColor.
  TCCDarstellungsMode DarstellungsMode = ccdmNormal;
  TColor OberflaecheVon3DObjekten;  // COLOR_BTNFACE
  TColor Licht;                     // COLOR_3DLIGHT
  TColor Glanz;                     // COLOR_BTNHIGHLIGHT
  TColor Schatten;                  // COLOR_BTNSHADOW
  TColor DunklerSchatten;           // COLOR_3DDKSHADOW
  TColor ButtonText;                // COLOR_BTNTEXT
  TColor ScrollBarFarbe1;           // COLOR_SCROLLBAR
  TColor ScrollBarFarbe2;           // variant 1 of COLOR_SCROLLBAR
  TColor ScrollBarScrollFarbe = 0;  // variant 2 of COLOR_SCROLLBAR
  TColor Editcolor;                 // COLOR_WINDOW
  TColor HighlightColor;            // COLOR_HIGHLIGHT
  TColor HighlightTextColor;        // COLOR_HIGHLIGHTTEXT
  TColor DisableTextColor1;         // COLOR_GRAYTEXT
  TColor DisableTextColor2;         // variant 1 of COLOR_GRAYTEXT
  TColor EditTextColor;             // COLOR_WINDOWTEXT
};

// The frames cover (X1, Y1) up to, not including, (X2, Y2); Doppelt draws
// two pixels instead of one. None of them restores pen or brush.
//  - raised: always fills with the surface colour and leaves the brush solid;
//  - sunken: fills with the surface colour unless the brush is clear;
//  - edit: fills with the window colour unless the brush is clear.
// Schema null: only the two diagonals in red, no fill.
void ZeichneErhoehtenRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                            bool Doppelt);
void ZeichneVertieftenRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                             bool Doppelt);
void ZeichneEditRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                       bool Doppelt);

class TCCComponent : public TCustomControl {
 public:
  // No scheme yet; takes part in tabbing.
  explicit TCCComponent(TComponent* AOwner);
  ~TCCComponent() override;

  TCCDarstellungsSteuerung* DarstellungsOptionen() const { return darstellungsOptionen_; }
  // Only stores the reference: no repaint.
  void SetDarstellungsOptionen(TCCDarstellungsSteuerung* Value);

  // The frames on the control's own canvas with its scheme.
  void ZeichneErhoehtenRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt);
  void ZeichneVertieftenRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt);
  void ZeichneEditRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt);

 protected:
  // A scheme freed by its owner leaves the control without a scheme.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCCDarstellungsSteuerung* darstellungsOptionen_ = nullptr;
};

// A windowless object doing the painting and input of a control inside the
// rectangle Left, Top, Width, Height of its client area. The control creates
// it, frees it and forwards input, messages and painting to it.
class TCCVirtualComponent : public TPersistent {
 public:
  // Occupies the control's whole client area, as it is now.
  explicit TCCVirtualComponent(TCCComponent* AKomponente);

  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) = 0;
  virtual void MouseMove(TShiftState Shift, int X, int Y) = 0;
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) = 0;
  virtual void KeyDown(Word& Key, TShiftState Shift) = 0;
  virtual void KeyPress(char& Key) = 0;
  virtual void DoEnter() = 0;
  virtual void DoExit() = 0;
  // Follows the client size (WM_SIZE); ignores everything else.
  virtual void WndProc(TMessage& Message);
  virtual void Paint() = 0;

  TCCComponent* Komponente;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
