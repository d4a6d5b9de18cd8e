/*
 * Checks UTF-8 by its lead byte and the range that byte allows for the second; the validity test
 * and the shown length both build on this one step.
 */
#include "core/Utf8.h"

int Utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    int n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte under A0 would be overlong; after ED one over 9F would be a
        // surrogate.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Tested before any following byte is read, so a sequence cut short never reads past the end.
    if (i + n > bytes.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (int k = 2; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return n;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const int n = Utf8SequenceLength(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

int ShownLength(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) return static_cast<int>(bytes.size());
    int count = 0;
    for (unsigned char c : bytes) count += (c & 0xC0) != 0x80;
    return count;
}
