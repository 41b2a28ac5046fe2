#pragma once
// Which top-level window becomes the active one, when the program asks for
// one and then, before the window system has answered, for another.
//
// The program asks in order (a form is shown, then the focus goes to a
// control of another form) and means the last request to hold, as it does
// when each request is carried out at once. The window system carries out a
// request for a window that is not mapped yet only once it is mapped, which
// may be after a later request for another window has been carried out: the
// completion popup shows itself and gives the focus back to its editor, and
// the popup would end up active, taking the keys meant for the editor. A
// window that becomes active on such an overtaken request hands the
// activation on to the window asked for last.
//
// A window the user activates himself (by clicking into it) keeps the
// activation: only activations the program asked for and then overtook are
// handed on, and each of them once.

class QWidget;

// Asks the window system to make `window` (a top-level widget) the active
// window, overtaking every earlier request that has not been carried out.
void RequestActivation(QWidget* window);

// The window asked for last, as long as it exists; nullptr otherwise.
QWidget* RequestedActivation();
