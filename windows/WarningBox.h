#pragma once

#include <string>

class QWidget;

// The program's warnings. While the program runs each shows in a modal box captioned "ORV"
// over parent, with the detail (which file, and why) as the box's informative text; both
// show as plain text, and a word too wide for the box (a long zone id or path) is shortened
// with an ellipsis: only that name, never the words around it, so the box still says what is
// wrong in every language, and the rest wraps within the box. The box keeps dispatching window and
// timer events while it is open, so handlers may run nested; a text that is already on screen is
// not opened a second time while the first box is open.
//
// Around the boxes: warnings of the start-up are held until the window is on screen, and
// once the program is ending they go to standard error, so no box ever waits for a person
// without a window behind it. A held warning comes out exactly once: in its box once that box
// is on screen (exposed) or answered, or else on standard error: when the user-interface
// thread has not taken it within kHeldWarningDeadlineMs (Qt blocked there, say), whatever
// becomes of the event loop; when its box has not come on screen a few seconds after it
// opened (an X server or window manager that never maps it), and then the box closes
// unseen; or when the program ends first.
void InstallWarningBox(QWidget* parent);

constexpr int kHeldWarningDeadlineMs = 6000;  // past the window's 3-second fallback

// From now on warnings are kept instead of shown.
void HoldWarnings();
// The kept warnings show, each in its box and one after the other, from the event loop once
// window is on screen (exposed), or after a few seconds when it never is (started
// minimised); later warnings show at once.
void ShowHeldWarningsWhenShown(QWidget* window);
// The kept warnings show now, and later ones at once.
void ShowHeldWarnings();

// From now on, and for the kept ones now, warnings are written to standard error as
// "orv: <text>: <detail>", and nothing waits. May be called from any thread (not from a
// signal handler).
void SendWarningsToStandardError();
// Closes every open warning box, as its OK button does.
void CloseWarningBoxes();

void ShowWarningBox(const std::string& text, const std::string& detail);
