#pragma once

#include <cstdint>
#include <cstdio>

// Readers for the program's small text files, with the rules of scanf's "%d": white space
// (line ends included) is skipped, then an optional sign and digits.

// Skips white space; the first other character stays unread.
void SkipSpace(std::FILE* f);

// A decimal integer, saturated to the 64-bit range instead of overflowing. False when no
// digit follows the white space and sign; the character that stopped it stays unread.
bool ReadInteger(std::FILE* f, std::int64_t& value);
