#pragma once

#include <functional>
#include <string>

// Shows a modal warning box with the caption "ORV". Until the shell installs its handler,
// and in tests that install none, the text goes nowhere.
void ShowWarning(const std::string& text);

// Installs the function that shows warnings; an empty function restores the silent default.
void SetWarningHandler(std::function<void(const std::string&)> handler);
