/*
 * Looks up a figure's text in a direct-mapped table and formats it only on a miss.
 */
#include "bands/FigureTexts.h"

#include <cstdio>

std::string_view FigureTexts::Of(int value) {
    // Unsigned, so a negative value still indexes inside the table: -1 gives slot 63.
    Slot& slot = entries[static_cast<unsigned>(value) % kEntries];
    if (!slot.used || slot.value != value) {
        const int n = std::snprintf(slot.text, sizeof slot.text, format, value);
        slot.length = static_cast<std::uint8_t>(
            n < 0 ? 0 : (n < static_cast<int>(sizeof slot.text) ? n : sizeof slot.text - 1));
        slot.value = value;
        slot.used = true;
    }
    return std::string_view(slot.text, slot.length);
}
