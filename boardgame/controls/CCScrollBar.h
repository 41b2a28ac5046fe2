#pragma once
// A self-drawn scroll bar: two arrow buttons, a thumb and two page areas,
// horizontal or vertical. Holding an arrow or a page area repeats on the
// control's timer; arrow keys, Page Up/Down and the wheel move it as well.
//
// TCCVirtualScrollBar holds the range and the geometry, hit-tests the mouse
// and paints; TCCScrollBar owns it, forwards input and runs the timer.

#include "CCGeneral.h"

#include <cstdint>

enum TCCScrollBarOrientierung { ccsboHorizontal, ccsboVertikal };

// The parts Zeichnen can repaint on their own.
enum TCCScrollBarTeil { ccsbtErsterButton, ccsbtSchiene, ccsbtZweiterButton };
using TCCScrollBarTeile = TSet<TCCScrollBarTeil>;

class TCCVirtualScrollBar : public TCCVirtualComponent {
 public:
  explicit TCCVirtualScrollBar(TCCComponent* AKomponente);

  // What GedrueckterBereich holds.
  enum : std::uint8_t {
    bereichKeiner = 0,
    bereichErsterButton = 1,
    bereichZweiterButton = 2,
    bereichSchieber = 3,
    bereichSeiteDavor = 4,
    bereichSeiteDanach = 5,
  };

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  // The bar takes no characters and shows no focus.
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;
  // Timer ticks repeat the pressed part; the wheel moves by delta div 30.
  void WndProc(TMessage& Message) override;
  void Paint() override;

  // At least 1; the position is not clamped again.
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int Value);
  // Clamped to 0..MaxValue; fires OnChange every time.
  int Position() const { return position_; }
  void SetPosition(int Value);
  // Length of each arrow button along the bar; at least 1.
  int ButtonGroese() const { return buttonGroese_; }
  void SetButtonGroese(int Value);
  // Length of the thumb in pixels; at least 1.
  int PageSize() const { return pageSize_; }
  void SetPageSize(int Value);

  TCCScrollBarOrientierung Orientierung = ccsboHorizontal;
  int LargeMove = 5;  // page areas, Page Up and Page Down
  int SmallMove = 1;  // arrow buttons and arrow keys
  // The sender is the control.
  TNotifyEvent OnChange;

  // Offset of the thumb's leading edge from the bar's leading edge.
  void BerechneSchieberPos();
  // Paints the named parts at once; the track is the thumb with both page
  // areas.
  void Zeichnen(TCCScrollBarTeile Teile);
  // Diagonal stripes over [x1, x2) x [y1, y2): pixel (x, y) gets F1 when
  // p - x + y is even, F2 otherwise.
  void Schraffieren(int x1, int y1, int x2, int y2, int p, TColor F1, TColor F2);

  std::uint8_t GedrueckterBereich = bereichKeiner;
  int SchieberPos = 18;
  // Where the press was: for the thumb relative to it, for a page area the
  // pointer coordinate itself.
  int MausPunkt = 0;

 private:
  int Laenge() const { return Orientierung == ccsboHorizontal ? Width : Height; }
  int Anfang() const { return Orientierung == ccsboHorizontal ? Left : Top; }
  bool Ausserhalb(int X, int Y) const;

  int maxValue_ = 100;
  int position_ = 0;
  int buttonGroese_ = 18;
  int pageSize_ = 15;
};

class TCCScrollBar : public TCCComponent {
 public:
  // 200 x 18, repeating every 175 ms.
  explicit TCCScrollBar(TComponent* AOwner);
  ~TCCScrollBar() override;

  TCCVirtualScrollBar* ScrollBarInformationen() const { return informationen_; }

  unsigned TimerGeschwindigkeit() const { return timerGeschwindigkeit_; }
  void SetTimerGeschwindigkeit(unsigned Value);

  TNotifyEvent OnChange;

  void WndProc(TMessage& Message) override;

 protected:
  void CreateWnd() override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;

 private:
  void InformationenChange(TObject* Sender);

  TCCVirtualScrollBar* informationen_ = nullptr;
  unsigned timerGeschwindigkeit_ = 175;
};
