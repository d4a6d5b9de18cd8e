/*
 * Reads a stdio stream one character at a time and pushes the character that ends a read back for
 * the next one.
 */
#include "core/TextReading.h"

#include <cctype>
#include <limits>

void SkipSpace(std::FILE* f) {
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, f);
}

bool ReadInteger(std::FILE* f, std::int64_t& value) {
    SkipSpace(f);
    int c = std::fgetc(f);
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = std::fgetc(f);
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) std::ungetc(c, f);
        return false;
    }
    std::int64_t v = 0;
    constexpr std::int64_t kCap = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(f)) {
        // From kCap on, each further digit gives kCap * 10, which still fits, so a long number is
        // read to its end.
        v = v < kCap ? v * 10 + (c - '0') : kCap * 10;
    }
    if (c != EOF) std::ungetc(c, f);
    value = negative ? -v : v;
    return true;
}
