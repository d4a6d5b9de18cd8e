#pragma once

#include <string>

// printf(3) into a string of whatever length the values need, always in the "C" locale: the
// program's files are written with it, so a decimal-comma locale never reaches them.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
