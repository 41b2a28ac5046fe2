#pragma once
// Puts what a control has drawn into its picture on the screen at once,
// without waiting for the message loop and without handling any input. For a
// long computation on the GUI thread that shows each of its steps (the
// game's computer playing move after move): drawing on a control's canvas
// outside the paint cycle is otherwise shown only when events are next
// processed. A hidden control shows nothing and costs nothing.

class TControl;

void ShowOnScreenNow(TControl* control);
