/*
 * Supplies the colours and the frame drawing that the themed controls share. The frame functions
 * ask the scheme for its colours at every call, so a changed mode or colour takes effect in the
 * next drawing. A frame is a set of thin lines along the edges, laid over a fill where the brush
 * allows one; which sides are light and which dark makes it look raised or sunken. The control
 * base lends its canvas and scheme to these functions and forgets the scheme when told of its
 * removal. The windowless base copies its control's size once, then follows size messages.
 */
#include "CCGeneral.h"

#include "Helligkeit.h"

#include <initializer_list>

// --- colour scheme -------------------------------------------------------------

TCCDarstellungsSteuerung::TCCDarstellungsSteuerung(TComponent* AOwner)
    : TComponent(AOwner),
      OberflaecheVon3DObjekten(GetSysColor(COLOR_BTNFACE)),
      Licht(GetSysColor(COLOR_3DLIGHT)),
      Glanz(GetSysColor(COLOR_BTNHIGHLIGHT)),
      Schatten(GetSysColor(COLOR_BTNSHADOW)),
      DunklerSchatten(GetSysColor(COLOR_3DDKSHADOW)),
      ButtonText(GetSysColor(COLOR_BTNTEXT)),
      ScrollBarFarbe1(GetSysColor(COLOR_SCROLLBAR)),
      ScrollBarFarbe2(FarbwertAddieren(GetSysColor(COLOR_SCROLLBAR), 100)),
      Editcolor(GetSysColor(COLOR_WINDOW)),
      HighlightColor(GetSysColor(COLOR_HIGHLIGHT)),
      HighlightTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)),
      DisableTextColor1(GetSysColor(COLOR_GRAYTEXT)),
      DisableTextColor2(FarbwertAddieren(GetSysColor(COLOR_GRAYTEXT), 100)),
      EditTextColor(GetSysColor(COLOR_WINDOWTEXT)) {}

// The mode is tested at each call, so in ccdmNormal the colours stored by the constructor are
// bypassed and a changed system colour is picked up at once. In custom mode an index without a
// field of its own still gets the system's colour.
TColor TCCDarstellungsSteuerung::GetFarbe(int Index) const {
  if (DarstellungsMode == ccdmNormal) return GetSysColor(Index);
  switch (Index) {
    case COLOR_SCROLLBAR: return ScrollBarFarbe1;
    case COLOR_WINDOW: return Editcolor;
    case COLOR_WINDOWTEXT: return EditTextColor;
    case COLOR_HIGHLIGHT: return HighlightColor;
    case COLOR_HIGHLIGHTTEXT: return HighlightTextColor;
    case COLOR_BTNFACE: return OberflaecheVon3DObjekten;
    case COLOR_BTNSHADOW: return Schatten;
    case COLOR_GRAYTEXT: return DisableTextColor1;
    case COLOR_BTNTEXT: return ButtonText;
    case COLOR_BTNHIGHLIGHT: return Glanz;
    case COLOR_3DDKSHADOW: return DunklerSchatten;
    case COLOR_3DLIGHT: return Licht;
    default: return GetSysColor(Index);
  }
}

TColor TCCDarstellungsSteuerung::GetFarbVariante(int Index, int Variante) const {
  const bool eigene = DarstellungsMode == ccdmCustomColor;
  if (Index == COLOR_SCROLLBAR && Variante == 1)
    return eigene ? ScrollBarFarbe2 : FarbwertAddieren(GetSysColor(COLOR_SCROLLBAR), 100);
  // ScrollBarScrollFarbe starts at 0, which is black, and takes nothing from the system; a custom
  // scheme that leaves it alone paints a pressed page area black.
  if (Index == COLOR_SCROLLBAR && Variante == 2) return eigene ? ScrollBarScrollFarbe : GetSysColor(COLOR_BTNTEXT);
  // In normal mode the light gray-text shade is proportional, unlike the
  // additive default the constructor gives DisableTextColor2.
  if (Index == COLOR_GRAYTEXT && Variante == 1)
    return eigene ? DisableTextColor2 : HelligkeitAnpassen(GetSysColor(COLOR_GRAYTEXT), 100);
  return GetFarbe(Index);
}

// --- frames --------------------------------------------------------------------

namespace {

// Move to the first point, then a line to each further one: every segment
// keeps its start pixel and leaves out its end pixel.
void Linienzug(TCanvas* Canvas, TColor Farbe, std::initializer_list<TPoint> Punkte) {
  // Only the colour is set; width and style stay as the caller left them, so the frames count on a
  // solid pen one pixel wide.
  Canvas->Pen()->SetColor(Farbe);
  bool erster = true;
  for (const TPoint& p : Punkte) {
    if (erster)
      Canvas->MoveTo(p.x, p.y);
    else
      Canvas->LineTo(p.x, p.y);
    erster = false;
  }
}

// The sign of a missing scheme.
void RotesKreuz(TCanvas* Canvas, int X1, int Y1, int X2, int Y2) {
  Canvas->Pen()->SetColor(clRed);
  Canvas->Pen()->SetStyle(psSolid);
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
  Canvas->MoveTo(X1, Y2);
  Canvas->LineTo(X2, Y1);
}

}  // namespace

void ZeichneErhoehtenRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                            bool Doppelt) {
  if (!Schema) {
    RotesKreuz(Canvas, X1, Y1, X2, Y2);
    return;
  }
  Canvas->Brush()->SetColor(Schema->GetFarbe(COLOR_BTNFACE));
  Canvas->Brush()->SetStyle(bsSolid);
  // Rectangle outlines with whatever colour the pen has. The lines drawn afterwards cover that
  // outline, so the fill has to come first.
  Canvas->Rectangle(X1, Y1, X2, Y2);
  if (!Doppelt) {
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    // Ends at X1 - 1 because the end pixel is left out. For (0, 0) to (10, 6) the light line
    // covers the top row and the left column down to (0, 4); this one covers (9, 1) to (9, 5) and
    // the bottom row back to (0, 5), so no edge pixel is missed.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
  } else {
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DLIGHT), {{X2 - 2, Y1 + 1}, {X1 + 1, Y1 + 1}, {X1 + 1, Y2 - 2}});
    // Starts on the top row: the dark edge owns the top-right pixel.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DDKSHADOW), {{X2 - 1, Y1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
    // Starts on the same pixel as the COLOR_3DLIGHT line and is drawn later, so the shadow wins
    // the inner top-right corner.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 2, Y1 + 1}, {X2 - 2, Y2 - 2}, {X1, Y2 - 2}});
  }
}

void ZeichneVertieftenRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                             bool Doppelt) {
  if (!Schema) {
    RotesKreuz(Canvas, X1, Y1, X2, Y2);
    return;
  }
  // A clear brush keeps what is already inside the frame. The style is not changed here, so a
  // caller who wants the fill must set it beforehand.
  if (Canvas->Brush()->Style() != bsClear) {
    Canvas->Brush()->SetColor(Schema->GetFarbe(COLOR_BTNFACE));
    Canvas->Rectangle(X1, Y1, X2, Y2);
  }
  if (!Doppelt) {
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
  } else {
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DDKSHADOW), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 2, Y1 + 1}, {X1 + 1, Y1 + 1}, {X1 + 1, Y2 - 2}});
    // Starts below the top row: the top-right pixel stays dark.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
    // Starts at Y1 + 2, so the inner top-right pixel keeps the shadow colour.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DLIGHT), {{X2 - 2, Y1 + 2}, {X2 - 2, Y2 - 2}, {X1, Y2 - 2}});
  }
}

void ZeichneEditRahmen(TCanvas* Canvas, const TCCDarstellungsSteuerung* Schema, int X1, int Y1, int X2, int Y2,
                       bool Doppelt) {
  if (!Schema) {
    RotesKreuz(Canvas, X1, Y1, X2, Y2);
    return;
  }
  if (Canvas->Brush()->Style() != bsClear) {
    Canvas->Brush()->SetColor(Schema->GetFarbe(COLOR_WINDOW));
    Canvas->Rectangle(X1, Y1, X2, Y2);
  }
  if (!Doppelt) {
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
  } else {
    // The two dark colours swap places compared with the sunken frame: the shadow lies outside,
    // COLOR_3DDKSHADOW inside.
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNSHADOW), {{X2 - 1, Y1}, {X1, Y1}, {X1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DDKSHADOW), {{X2 - 2, Y1 + 1}, {X1 + 1, Y1 + 1}, {X1 + 1, Y2 - 2}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_BTNHIGHLIGHT), {{X2 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X1 - 1, Y2 - 1}});
    Linienzug(Canvas, Schema->GetFarbe(COLOR_3DLIGHT), {{X2 - 2, Y1 + 2}, {X2 - 2, Y2 - 2}, {X1, Y2 - 2}});
  }
}

// --- TCCComponent ----------------------------------------------------------------

TCCComponent::TCCComponent(TComponent* AOwner) : TCustomControl(AOwner) {
  darstellungsOptionen_ = nullptr;
  SetTabStop(true);
}

TCCComponent::~TCCComponent() = default;

// The control does not own the scheme and never frees it. Null is allowed and brings back the red
// cross.
void TCCComponent::SetDarstellungsOptionen(TCCDarstellungsSteuerung* Value) { darstellungsOptionen_ = Value; }

void TCCComponent::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // Otherwise the pointer would dangle and the next frame would read a freed scheme.
  if (AComponent == darstellungsOptionen_ && Operation == opRemove) darstellungsOptionen_ = nullptr;
}

// The leading :: is needed: inside the class the plain name finds this method, which takes fewer
// arguments, and the call would not compile.
void TCCComponent::ZeichneErhoehtenRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt) {
  ::ZeichneErhoehtenRahmen(Canvas(), darstellungsOptionen_, X1, Y1, X2, Y2, Doppelt);
}

void TCCComponent::ZeichneVertieftenRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt) {
  ::ZeichneVertieftenRahmen(Canvas(), darstellungsOptionen_, X1, Y1, X2, Y2, Doppelt);
}

void TCCComponent::ZeichneEditRahmen(int X1, int Y1, int X2, int Y2, bool Doppelt) {
  ::ZeichneEditRahmen(Canvas(), darstellungsOptionen_, X1, Y1, X2, Y2, Doppelt);
}

// --- TCCVirtualComponent -----------------------------------------------------------

TCCVirtualComponent::TCCVirtualComponent(TCCComponent* AKomponente) : Komponente(AKomponente) {
  // Without a control the size stays 0 by 0 until a WM_SIZE arrives.
  if (Komponente) {
    Width = Komponente->Width();
    Height = Komponente->Height();
  }
}

void TCCVirtualComponent::WndProc(TMessage& Message) {
  if (Message.Msg == WM_SIZE) {
    // The low word is the width, the high word the height: 0x001200C8 gives 200 by 18. Left and
    // Top stay as they are.
    Width = static_cast<int>(LOWORD(static_cast<std::uintptr_t>(Message.LParam)));
    Height = static_cast<int>(HIWORD(static_cast<std::uintptr_t>(Message.LParam)));
  }
}
