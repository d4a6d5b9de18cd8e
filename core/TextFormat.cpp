/*
 * Formats in two passes over the same arguments: the first only measures, the second writes into a
 * string of that size.
 */
#include "core/TextFormat.h"

#include <cstdarg>
#include <cstdio>

#include "core/ClassicLocale.h"

std::string FormatText(const char* format, ...) {
    const ClassicLocale classic;
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring pass uses up args, so the second needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.pop_back();  // the terminating zero
    }
    va_end(again);
    return text;
}
