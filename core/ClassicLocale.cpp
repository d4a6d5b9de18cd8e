/*
 * Swaps the locale through uselocale, so the same thread must construct and destroy.
 */
#include "core/ClassicLocale.h"

ClassicLocale::ClassicLocale()
    : classic(::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))),
      previous(classic ? ::uselocale(classic) : static_cast<locale_t>(0)) {}

// Restores first, because freeing a locale still in use is undefined.
ClassicLocale::~ClassicLocale() {
    if (!classic) return;
    ::uselocale(previous);
    ::freelocale(classic);
}
