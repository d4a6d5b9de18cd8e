#pragma once

#include <string_view>

// City names are bytes from the settings file: shown as UTF-8 where they are valid UTF-8,
// else as Latin-1. These two functions let layout and drawing agree on that.
bool IsValidUtf8(std::string_view bytes);

// Number of characters shown for the bytes: code points when valid UTF-8, else bytes.
int ShownLength(std::string_view bytes);
