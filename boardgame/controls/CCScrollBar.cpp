/*
 * Turns mouse, keyboard, wheel and timer input into a position and paints the bar that shows it.
 * The control hands input to its inner object before its own base class sees it. Moves end in
 * SetPosition, which clamps, places the thumb, fires OnChange and repaints the track.
 * GedrueckterBereich ties the paths together: a press records the part being held, timer ticks
 * repeat it, painting shows it and release clears it. The timer runs from the creation of the
 * window on, so a tick with nothing repeatable held has no effect.
 */
#include "CCScrollBar.h"

#include <algorithm>
#include <cstdint>

namespace {

// WndProc does not look at the id, so a second timer on the same control would move the bar as
// well.
constexpr unsigned kWiederholTimer = 1;

const TCCScrollBarTeile kAlleTeile{ccsbtErsterButton, ccsbtSchiene, ccsbtZweiterButton};

}  // namespace

// --- TCCVirtualScrollBar ------------------------------------------------------------

TCCVirtualScrollBar::TCCVirtualScrollBar(TCCComponent* AKomponente) : TCCVirtualComponent(AKomponente) {}

void TCCVirtualScrollBar::SetMaxValue(int Value) {
  // The lower limit of 1 matters because BerechneSchieberPos divides by this value.
  maxValue_ = std::max(Value, 1);
  BerechneSchieberPos();
  Zeichnen({ccsbtSchiene});
}

void TCCVirtualScrollBar::SetPosition(int Value) {
  position_ = std::clamp(Value, 0, maxValue_);
  BerechneSchieberPos();
  // The thumb is placed before the event and painted after it, so a handler already reads the new
  // Position and SchieberPos. The event fires for an unchanged value too; a handler that sets the
  // position again without a test would recurse endlessly.
  FireEvent(OnChange, static_cast<TObject*>(Komponente));
  Zeichnen({ccsbtSchiene});
}

void TCCVirtualScrollBar::SetButtonGroese(int Value) {
  buttonGroese_ = std::max(Value, 1);
  BerechneSchieberPos();
  Zeichnen(kAlleTeile);
}

void TCCVirtualScrollBar::SetPageSize(int Value) {
  pageSize_ = std::max(Value, 1);
  BerechneSchieberPos();
  Zeichnen({ccsbtSchiene});
}

void TCCVirtualScrollBar::BerechneSchieberPos() {
  if (!Komponente) return;
  // Wide enough that a large range cannot overflow the product.
  const std::int64_t weg = Laenge() - 2 * buttonGroese_ - pageSize_;
  // With length 200, buttons of 18 and a thumb of 15, the travel is 149 pixels. Position 50 of 100
  // gives 18 + 74 = 92, the fraction dropped; position 100 gives 167, where the thumb ends at 182,
  // the start of the second button.
  SchieberPos = buttonGroese_ + static_cast<int>(weg * position_ / maxValue_);
}

bool TCCVirtualScrollBar::Ausserhalb(int X, int Y) const {
  return X < Left || Y < Top || X > Left + Width || Y > Top + Height;
}

void TCCVirtualScrollBar::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (Ausserhalb(X, Y)) return;
  const int m = Orientierung == ccsboHorizontal ? X : Y;
  const int d = m - Anfang();
  const int t = SchieberPos, B = buttonGroese_, L = Laenge();
  // The arrows are tested first, so they win over the thumb on a short bar. With length 200 and
  // the thumb at 92 to 107, offsets below 18 are the first arrow, above 182 the second, 93 to 106
  // the thumb, 18 to 91 the page before and 108 to 182 the page after.
  if (d < B) {
    GedrueckterBereich = bereichErsterButton;
    SetPosition(position_ - SmallMove);
  } else if (d > L - B) {
    GedrueckterBereich = bereichZweiterButton;
    SetPosition(position_ + SmallMove);
  } else if (d > t && d < t + pageSize_) {
    GedrueckterBereich = bereichSchieber;
    // Anfang() is still contained in this value, so it cancels out when MouseMove subtracts it
    // from a later coordinate.
    MausPunkt = m - t;
  } else if (d < t) {
    // Page moves come from the timer only.
    GedrueckterBereich = bereichSeiteDavor;
    MausPunkt = m;
  } else if (d > t + pageSize_) {
    GedrueckterBereich = bereichSeiteDanach;
    MausPunkt = m;
  } else {
    GedrueckterBereich = bereichKeiner;  // the thumb's very edge
  }
  if (Komponente && Komponente->CanFocus()) Komponente->SetFocus();
  // SetPosition repaints only the track; the buttons must be drawn here to show which one is
  // pressed.
  Zeichnen(kAlleTeile);
}

void TCCVirtualScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  if (Ausserhalb(X, Y)) {
    if (GedrueckterBereich != bereichKeiner) {
      // Leaving the bar counts as letting go: the timer stops repeating, and a thumb being dragged
      // stays where it is and is not picked up again on return.
      GedrueckterBereich = bereichKeiner;
      Zeichnen(kAlleTeile);
    }
    return;
  }
  if (!Shift.Contains(ssLeft)) return;
  const int m = Orientierung == ccsboHorizontal ? X : Y;
  const int S = Anfang(), B = buttonGroese_, L = Laenge();
  if (m > S + B && m < S + L - B && GedrueckterBereich == bereichSchieber) {
    // A bar with no room for the thumb to travel cannot be dragged.
    const std::int64_t weg = L - 2 * B - pageSize_;
    // The inverse of BerechneSchieberPos. A thumb at 92 grabbed at 100 has MausPunkt 8; moving to
    // 120 gives (120 - 8 - 18) * 100 / 149 = 63. SetPosition clamps results beyond the ends.
    if (weg > 0) SetPosition(static_cast<int>((std::int64_t(m) - MausPunkt - B) * maxValue_ / weg));
  }
  // With the left button held, sliding off an arrow releases it and sliding onto one presses it.
  // Such a press moves nothing by itself; the next timer tick does.
  if (m < S + B && GedrueckterBereich == bereichKeiner) {
    GedrueckterBereich = bereichErsterButton;
    Zeichnen({ccsbtErsterButton});
  } else if (m > S + L - B && GedrueckterBereich == bereichKeiner) {
    GedrueckterBereich = bereichZweiterButton;
    Zeichnen({ccsbtZweiterButton});
  } else if (m > S + B && GedrueckterBereich == bereichErsterButton) {
    GedrueckterBereich = bereichKeiner;
    Zeichnen({ccsbtErsterButton});
  } else if (m < S + L - B && GedrueckterBereich == bereichZweiterButton) {
    GedrueckterBereich = bereichKeiner;
    Zeichnen({ccsbtZweiterButton});
  }
}

void TCCVirtualScrollBar::MouseUp(TMouseButton, TShiftState, int, int) {
  GedrueckterBereich = bereichKeiner;
  if (Komponente) Komponente->Repaint();
}

void TCCVirtualScrollBar::KeyDown(Word& Key, TShiftState) {
  switch (Key) {
    case VK_PRIOR: SetPosition(position_ - LargeMove); break;
    case VK_NEXT: SetPosition(position_ + LargeMove); break;
    // Both pairs of arrow keys work in either orientation.
    case VK_LEFT:
    case VK_UP: SetPosition(position_ - SmallMove); break;
    case VK_RIGHT:
    case VK_DOWN: SetPosition(position_ + SmallMove); break;
    default: break;
  }
}

void TCCVirtualScrollBar::KeyPress(char&) {}
void TCCVirtualScrollBar::DoEnter() {}
void TCCVirtualScrollBar::DoExit() {}

void TCCVirtualScrollBar::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER) {
    const int S = Anfang();
    // With LargeMove 5, a thumb at 92 (position 50) and a press at 40, each tick takes off 5 until
    // position 15 puts the thumb at 40. The comparison then fails and later ticks do nothing,
    // though the button is still held.
    bool bewegt = true;
    // Paging stops once the thumb has reached the point that was pressed.
    if (GedrueckterBereich == bereichSeiteDavor && S + SchieberPos > MausPunkt)
      SetPosition(position_ - LargeMove);
    else if (GedrueckterBereich == bereichSeiteDanach && S + SchieberPos + pageSize_ < MausPunkt)
      SetPosition(position_ + LargeMove);
    else if (GedrueckterBereich == bereichErsterButton)
      SetPosition(position_ - SmallMove);
    else if (GedrueckterBereich == bereichZweiterButton)
      SetPosition(position_ + SmallMove);
    else
      bewegt = false;
    if (bewegt) Zeichnen({ccsbtSchiene});
    return;
  }
  if (Message.Msg == WM_MOUSEWHEEL) {
    // One usual wheel notch is 120 and moves 4 positions, whatever SmallMove says; turning forward
    // lowers the position. A delta below 30 moves nothing but still fires OnChange.
    SetPosition(position_ - GET_WHEEL_DELTA_WPARAM(Message.WParam) / 30);
    Zeichnen({ccsbtSchiene});
    return;
  }
  // Must run before the thumb is placed, as it stores the new Width and Height that Laenge()
  // reads.
  TCCVirtualComponent::WndProc(Message);
  // A resized bar keeps its thumb at the place of its position.
  if (Message.Msg == WM_SIZE) BerechneSchieberPos();
}

void TCCVirtualScrollBar::Paint() { Zeichnen(kAlleTeile); }

void TCCVirtualScrollBar::Zeichnen(TCCScrollBarTeile Teile) {
  if (!Komponente) return;
  TCanvas* c = Komponente->Canvas();
  const int x0 = Left, y0 = Top, W = Width, H = Height;
  const int B = buttonGroese_, P = pageSize_, t = SchieberPos;
  const bool horizontal = Orientierung == ccsboHorizontal;

  // A clear brush keeps the outer frame from filling the bar, which would wipe out the parts not
  // named in Teile.
  c->Brush()->SetStyle(bsClear);
  Komponente->ZeichneVertieftenRahmen(x0, y0, x0 + W, y0 + H, false);
  const TCCDarstellungsSteuerung* schema = Komponente->DarstellungsOptionen();
  // The frame call above has already drawn the red cross.
  if (!schema) return;
  // Pressed buttons use the sunken frame, which fills only when the brush is not clear.
  c->Brush()->SetStyle(bsSolid);

  auto knopf = [&](bool gedrueckt, int x1, int y1, int x2, int y2) {
    if (gedrueckt)
      Komponente->ZeichneVertieftenRahmen(x1, y1, x2, y2, true);
    else
      Komponente->ZeichneErhoehtenRahmen(x1, y1, x2, y2, true);
  };
  if (Teile.Contains(ccsbtErsterButton)) {
    const bool gedrueckt = GedrueckterBereich == bereichErsterButton;
    if (horizontal)
      knopf(gedrueckt, x0 + 1, y0 + 1, x0 + B - 1, y0 + H - 1);
    else
      knopf(gedrueckt, x0 + 1, y0 + 1, x0 + W - 1, y0 + B - 1);
  }
  if (Teile.Contains(ccsbtZweiterButton)) {
    const bool gedrueckt = GedrueckterBereich == bereichZweiterButton;
    if (horizontal)
      knopf(gedrueckt, x0 + W - B + 1, y0 + 1, x0 + W - 1, y0 + H - 1);
    else
      knopf(gedrueckt, x0 + 1, y0 + H - B + 1, x0 + W - 1, y0 + H - 1);
  }
  if (Teile.Contains(ccsbtSchiene)) {
    if (horizontal)
      Komponente->ZeichneErhoehtenRahmen(x0 + t, y0 + 1, x0 + t + P, y0 + H - 1, true);
    else
      Komponente->ZeichneErhoehtenRahmen(x0 + 1, y0 + t, x0 + W - 1, y0 + t + P, true);
    const TColor F1 = schema->GetFarbe(COLOR_SCROLLBAR);
    const TColor F2 = schema->GetFarbVariante(COLOR_SCROLLBAR, 1);
    // Set only after the thumb is drawn, because its raised frame changes the brush colour.
    // FillRect below uses this colour for a pressed page area.
    c->Brush()->SetColor(schema->GetFarbVariante(COLOR_SCROLLBAR, 2));
    const TRect davor = horizontal ? Rect(x0 + B - 1, y0 + 1, x0 + t, y0 + H - 1)
                                   : Rect(x0 + 1, y0 + B - 1, x0 + W - 1, y0 + t);
    const TRect danach = horizontal ? Rect(x0 + t + P, y0 + 1, x0 + W - B, y0 + H - 1)
                                    : Rect(x0 + 1, y0 + t + P, x0 + W - 1, y0 + H - B);
    if (GedrueckterBereich == bereichSeiteDavor)
      c->FillRect(davor);
    else
      Schraffieren(davor.Left, davor.Top, davor.Right, davor.Bottom, davor.Left, F1, F2);
    // The area after the thumb keeps a fixed stripe phase, so its stripes
    // stand still while the thumb moves.
    if (GedrueckterBereich == bereichSeiteDanach)
      c->FillRect(danach);
    else
      Schraffieren(danach.Left, danach.Top, danach.Right, danach.Bottom, 1, F1, F2);
  }

  // Lets TextOut draw the arrows without a background box over the button faces. In Marlett the
  // characters 3, 4, 5 and 6 are arrows pointing left, right, up and down.
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(schema->GetFarbe(COLOR_BTNTEXT));
  c->Font()->SetName("Marlett");
  c->Font()->SetSize(10);
  if (horizontal) {
    if (Teile.Contains(ccsbtErsterButton)) c->TextOut(x0 + B / 4, y0 + (H - c->TextHeight("3")) / 2, "3");
    if (Teile.Contains(ccsbtZweiterButton))
      c->TextOut(x0 + W - B + B / 4, y0 + (H - c->TextHeight("4")) / 2, "4");
  } else {
    if (Teile.Contains(ccsbtErsterButton)) c->TextOut(x0 + (W - c->TextWidth("5")) / 2, y0 + B / 4, "5");
    if (Teile.Contains(ccsbtZweiterButton))
      c->TextOut(x0 + (W - c->TextWidth("6")) / 2, y0 + H - B + B / 4, "6");
  }
  c->Brush()->SetStyle(bsClear);
}

void TCCVirtualScrollBar::Schraffieren(int x1, int y1, int x2, int y2, int p, TColor F1, TColor F2) {
  if (!Komponente || x2 <= x1 || y2 <= y1) return;
  TCanvas* c = Komponente->Canvas();
  // Each diagonal y - x = k, clipped to the area, drawn from its first to
  // past its last pixel.
  auto diagonale = [&](int k) {
    // For x from 0 to 3, y from 0 to 2 and k = -1, xa is 1 and xe is 3, which gives the pixels (1,
    // 0), (2, 1) and (3, 2). The line aims one step further because LineTo leaves out its end.
    const int xa = std::max(x1, y1 - k);
    const int xe = std::min(x2 - 1, y2 - 1 - k);
    if (xa > xe) return;
    c->MoveTo(xa, xa + k);
    c->LineTo(xe + 1, xe + 1 + k);
  };
  // Every diagonal that meets the area: k from y1 - (x2 - 1) to y2 - 1 - x1.
  // On the diagonal through (p, n), p - x + y = n, so even n gives F1.
  const int nVon = y1 - (x2 - 1) + p, nBis = y2 - 1 - x1 + p;
  // One pass for each colour, so the pen changes twice instead of at every stripe.
  for (int farbe = 0; farbe < 2; ++farbe) {
    c->Pen()->SetColor(farbe == 0 ? F1 : F2);
    // n can be negative, and C++ then gives a negative remainder: -73 % 2 is -1. Adding 2 before
    // the second % turns it into 1, so the stripes keep alternating across zero.
    for (int n = nVon; n <= nBis; ++n)
      if (((n % 2) + 2) % 2 == farbe) diagonale(n - p);
  }
}

// --- TCCScrollBar ------------------------------------------------------------------

TCCScrollBar::TCCScrollBar(TComponent* AOwner) : TCCComponent(AOwner) {
  // The size must be set first, because the inner object copies Width and Height when it is
  // created.
  SetBounds(Left(), Top(), 200, 18);
  informationen_ = new TCCVirtualScrollBar(this);
  SetTabStop(true);
  timerGeschwindigkeit_ = 175;
  informationen_->OnChange = [this](TObject* Sender) { InformationenChange(Sender); };
}

TCCScrollBar::~TCCScrollBar() {
  // The member is cleared before the delete, so anything that reaches the control meanwhile finds
  // null and is not forwarded to a half-destroyed object.
  TCCVirtualScrollBar* weg = informationen_;
  informationen_ = nullptr;
  delete weg;
}

void TCCScrollBar::InformationenChange(TObject* Sender) { FireEvent(OnChange, Sender); }

void TCCScrollBar::CreateWnd() {
  TCCComponent::CreateWnd();
  // The timer needs the window, so it is set here and not in the constructor; a window created
  // anew gets it again.
  SetTimer(kWiederholTimer, timerGeschwindigkeit_);
}

void TCCScrollBar::SetTimerGeschwindigkeit(unsigned Value) {
  timerGeschwindigkeit_ = Value;
  // Without a window the value is only stored, and CreateWnd uses it later.
  if (HandleAllocated()) SetTimer(kWiederholTimer, Value);
}

void TCCScrollBar::Paint() {
  if (informationen_) informationen_->Zeichnen(kAlleTeile);
  TCCComponent::Paint();
}

void TCCScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (informationen_) informationen_->MouseDown(Button, Shift, X, Y);
  TCCComponent::MouseDown(Button, Shift, X, Y);
}

void TCCScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  if (informationen_) informationen_->MouseMove(Shift, X, Y);
  TCCComponent::MouseMove(Shift, X, Y);
}

void TCCScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (informationen_) informationen_->MouseUp(Button, Shift, X, Y);
  TCCComponent::MouseUp(Button, Shift, X, Y);
}

void TCCScrollBar::KeyDown(Word& Key, TShiftState Shift) {
  if (informationen_) informationen_->KeyDown(Key, Shift);
  TCCComponent::KeyDown(Key, Shift);
}

void TCCScrollBar::WndProc(TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    // The bar covers itself completely; erasing would only flicker.
    Message.Msg = 1000;
    return;
  }
  if (Message.Msg == WM_GETDLGCODE) {
    // Asks for the arrow keys, which a dialog would otherwise use to move the focus, so that they
    // reach KeyDown.
    Message.Result = DLGC_WANTARROWS;
    return;
  }
  // The inner object comes first, so on WM_SIZE the thumb is already in its new place when the
  // base class handles the message.
  if (informationen_) informationen_->WndProc(Message);
  TCCComponent::WndProc(Message);
}
