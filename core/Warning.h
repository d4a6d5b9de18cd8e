#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Shows a modal warning box with the caption "ORV". `detail` says which file and why (the
// system's reason), shown below the text; empty when there is nothing to add. Until the application
// installs its handler, and in tests that install none, the text goes nowhere.
void ShowWarning(const std::string& text, const std::string& detail = {});

// Installs the function that shows warnings; an empty function restores the silent default.
void SetWarningHandler(
    std::function<void(const std::string& text, const std::string& detail)> handler);

// For handlers that only want the text.
void SetWarningHandler(std::function<void(const std::string& text)> handler);

// Restores the silent default.
void SetWarningHandler(std::nullptr_t);

// "<name>: <the system's text for errorNumber>", the detail of a failed file operation.
std::string FileErrorDetail(const std::string& name, int errorNumber);
