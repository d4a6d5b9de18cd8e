#pragma once

#include <cstdint>
#include <string_view>

// The texts one printf format with one int argument gives ("%2d", "%02d", "(%2d)"), each
// formatted once and kept by its value: the bands paint the same few figures again on every
// real-time tick, and formatting them costs more than looking them up.
class FigureTexts {
  public:
    explicit FigureTexts(const char* format) : format(format) {}

    // The text of the value; valid until the next call.
    std::string_view Of(int value);

  private:
    // Kept by value modulo the entry count: a band's figures (hours, minutes, days, a year or
    // two) rarely share a slot, and one that does is formatted again.
    struct Slot {
        int value = 0;
        bool used = false;
        std::uint8_t length = 0;
        char text[22] = {};  // "%d" of INT_MIN with a few bytes of the format around it
    };
    static constexpr int kEntries = 64;

    const char* format;
    Slot entries[kEntries];
};
