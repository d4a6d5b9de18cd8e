#pragma once

#include <string>

class QWidget;

// Shows the program's warnings in a modal box captioned "ORV" over parent. The box keeps
// dispatching window and timer events while it is open, so handlers may run nested; a text
// that is already on screen is not opened a second time while the first box is open.
void InstallWarningBox(QWidget* parent);

void ShowWarningBox(const std::string& text);
