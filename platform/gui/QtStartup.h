#pragma once
// The Qt side's start (internal to this layer): the QApplication with the
// classic look (style, palette, font, double-click time) and the
// asynchronous key state that a long computation polls.
//
// While a computation polls the key state, the window system's events keep
// flowing (painting, the key state itself), but input and timer ticks are
// held back from the controls: InsideKeyStatePoll tells the layer so.

class QWidget;

// Creates the QApplication (once) and sets up the layer's Qt side.
void EnsureQtApplication();

// True while a computation polls the key state: input and timers then wait.
bool InsideKeyStatePoll();

// Brings a top-level window to the front.
void RaiseWindow(QWidget* window);
