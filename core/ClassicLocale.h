#pragma once

#include <locale.h>

// Switches the calling thread to the plain "C" locale for its lifetime and back afterwards.
// The program's files are formatted and parsed inside one: Qt sets the process's locale from
// the user's environment, and under a decimal-comma locale printf's "%lf" would write 1,22 and
// scanf's would stop at the dot. Only this thread changes; the process's locale, which the
// window follows, stays as it is.
class ClassicLocale {
  public:
    ClassicLocale();
    ~ClassicLocale();
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

  private:
    locale_t classic;   // (locale_t)0 when the C locale could not be made: nothing switched
    locale_t previous;  // the thread's locale before, LC_GLOBAL_LOCALE when it had none
};
