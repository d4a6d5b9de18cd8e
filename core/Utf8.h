#pragma once

#include <cstddef>
#include <string_view>

// City names are bytes from the settings file: shown as UTF-8 where they are valid UTF-8,
// else as Latin-1. These two functions let layout and drawing agree on that.
bool IsValidUtf8(std::string_view bytes);

// Number of characters shown for the bytes: code points when valid UTF-8, else bytes.
int ShownLength(std::string_view bytes);

// The length of the well-formed UTF-8 sequence that starts at bytes[i]; 0 when there is none
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a code
// point past U+10FFFF).
int Utf8SequenceLength(std::string_view bytes, std::size_t i);
