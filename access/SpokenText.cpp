/*
 * Builds the sentences a screen reader gets for times, dates, spans, day strip rows and calendar
 * events. Small helpers make the pieces (a counted unit, a clock time, a date), and the larger
 * functions set them into translated patterns. Clock times and counts are written in Western
 * digits first and then passed through SpokenDigits. Nothing is kept between calls: the locale and
 * the translations are looked up each time, so the next text follows a change of language.
 */
#include "access/SpokenText.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SpokenText", text);
}

// "1 day", "2 days", "21 день": the plural forms of the language, its digits.
QString Count(int n, const char* one, const char* many) {
    // 1 has a text of its own because "%n days" without a translation would read "1 days". For
    // other counts, 0 among them, the translation picks its plural form by n.
    return SpokenDigits(n == 1 ? Tr(one)
                               : QCoreApplication::translate("SpokenText", many, nullptr, n));
}

// The texts joined pairwise by a pattern of two ("%1, %2"): a language may join them with no
// separator at all ("%1%2"), which a separator's empty translation could not say.
QString Joined(const QStringList& texts, const QString& pattern) {
    QString all = texts.value(0);
    // Filling both places in one call keeps a "%2" inside a text, such as an event's title, from
    // being taken for a place. Three texts grow as "a", "a, b", "a, b, c"; an empty list gives an
    // empty string.
    for (qsizetype i = 1; i < texts.size(); ++i) all = pattern.arg(all, texts[i]);
    return all;
}

bool English(const QLocale& locale) {
    return locale.language() == QLocale::English;
}

// A calendar event's summary as a screen reader gets it: one line, of a length a person
// listens to.
constexpr qsizetype kMaxSpokenSummary = 200;

QString SpokenSummary(const std::string& summary) {
    QString text = QString::fromUtf8(summary.data(), static_cast<qsizetype>(summary.size()));
    for (QChar& c : text) {
        // simplified() below handles white space only, so other control characters are made spaces
        // first; it then folds each run into one space and trims the ends.
        if (c.category() == QChar::Other_Control) c = u' ';
    }
    text = text.simplified();
    if (text.size() > kMaxSpokenSummary) {
        qsizetype cut = kMaxSpokenSummary;
        if (text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        text = text.left(cut) + QChar(0x2026);
    }
    return text;
}

}  // namespace

QLocale SpokenLocale() {
    //: The language of this translation as a locale name ("de", "zh_CN"): the screen
    //: reader's dates and durations follow its order and digits.
    const QLocale own(QCoreApplication::translate("SpokenText", "en", "locale name"));
    const QLocale user;
    // Only the language is compared: a user's de_AT keeps its own formats under a "de"
    // translation, while a French user shown English texts gets English dates.
    return user.language() == own.language() ? user : own;
}

QString SpokenDigits(QString text) {
    const QString zero = SpokenLocale().zeroDigit();
    // A zero of two UTF-16 units does not fit the one-unit replacement below, so such a script
    // keeps Western digits.
    if (zero.size() != 1 || zero == u"0") return text;
    for (QChar& c : text) {
        // A script's digits follow its zero in order: with the Arabic-Indic zero U+0660, '3'
        // becomes U+0663. Digits already converted lie outside '0' to '9', so a second pass
        // changes nothing.
        if (c >= u'0' && c <= u'9') c = QChar(zero.at(0).unicode() + (c.unicode() - u'0'));
    }
    return text;
}

QString WeekdayName(int weekday) {
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("SpokenText", "Sunday"),   QT_TRANSLATE_NOOP("SpokenText", "Monday"),
        QT_TRANSLATE_NOOP("SpokenText", "Tuesday"),  QT_TRANSLATE_NOOP("SpokenText", "Wednesday"),
        QT_TRANSLATE_NOOP("SpokenText", "Thursday"), QT_TRANSLATE_NOOP("SpokenText", "Friday"),
        QT_TRANSLATE_NOOP("SpokenText", "Saturday")};
    return weekday >= 0 && weekday < 7 ? Tr(kNames[weekday]) : QString();
}

QString MonthName(int month) {
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("SpokenText", "January"),   QT_TRANSLATE_NOOP("SpokenText", "February"),
        QT_TRANSLATE_NOOP("SpokenText", "March"),     QT_TRANSLATE_NOOP("SpokenText", "April"),
        QT_TRANSLATE_NOOP("SpokenText", "May"),       QT_TRANSLATE_NOOP("SpokenText", "June"),
        QT_TRANSLATE_NOOP("SpokenText", "July"),      QT_TRANSLATE_NOOP("SpokenText", "August"),
        QT_TRANSLATE_NOOP("SpokenText", "September"), QT_TRANSLATE_NOOP("SpokenText", "October"),
        QT_TRANSLATE_NOOP("SpokenText", "November"),  QT_TRANSLATE_NOOP("SpokenText", "December")};
    return month >= 0 && month < 12 ? Tr(kNames[month]) : QString();
}

// English keeps the order the clock has always spoken; other languages take their locale's.
QString SpokenDate(const BrokenDownTime& t) {
    const QLocale locale = SpokenLocale();
    // BrokenDownTime counts years from 1900 and months from 0, QDate takes both as written: 107,
    // 2, 14 becomes 14 March 2007.
    const QDate date(t.year + 1900, t.month + 1, t.monthDay);
    if (!English(locale) && date.isValid()) return locale.toString(date, QLocale::LongFormat);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(WeekdayName(t.weekday))
        .arg(t.monthDay)
        .arg(MonthName(t.month))
        .arg(t.year + 1900);
}

QString SpokenClockTime(const BrokenDownTime& t) {
    // Only the minute is padded: 9 and 5 give "9:05", not "9:5" or "09:05".
    return SpokenDigits(QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0')));
}

QString SpokenCityTime(const QString& city, const BrokenDownTime& t) {
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1: %2, %3"))
        .arg(city, SpokenClockTime(t), SpokenDate(t));
}

QString SpokenEvent(const QString& city, const BrokenDownTime& start, const BrokenDownTime& end) {
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1: from %2, %3, to %4, %5"))
        .arg(city, SpokenClockTime(start), SpokenDate(start), SpokenClockTime(end),
             SpokenDate(end));
}

QString SpokenSpan(const QString& label, const SpanParts& span) {
    QStringList parts;
    if (span.days != 0) {
        parts << Count(span.days, QT_TRANSLATE_NOOP("SpokenText", "1 day"),
                       QT_TRANSLATE_N_NOOP("SpokenText", "%n days"));
    }
    if (span.hours != 0) {
        parts << Count(span.hours, QT_TRANSLATE_NOOP("SpokenText", "1 hour"),
                       QT_TRANSLATE_N_NOOP("SpokenText", "%n hours"));
    }
    // Zero parts are left out, but minutes stand in when nothing else is there: an all-zero span
    // reads "0 minutes", and takeLast below has a part to take.
    if (span.minutes != 0 || parts.isEmpty()) {
        parts << Count(span.minutes, QT_TRANSLATE_NOOP("SpokenText", "1 minute"),
                       QT_TRANSLATE_N_NOOP("SpokenText", "%n minutes"));
    }
    // "1 day, 2 hours and 5 minutes"; "1日2時間5分"
    QString amount = parts.takeLast();
    // The last part is joined by "and", those before it by the comma pattern: 1, 2, 5 is put
    // together from "1 day, 2 hours" and "5 minutes"; 1, 0, 5 gives "1 day and 5 minutes".
    if (!parts.isEmpty()) {
        amount = Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 and %2"))
                     .arg(Joined(parts, QCoreApplication::translate("SpokenText", "%1, %2",
                                                                    "parts of a duration")),
                          amount);
    }
    // The bitwise or is zero only if all three parts are, so a negative sign on an all-zero span
    // does not give "minus 0 minutes".
    const bool negative = span.sign < 0 && (span.days | span.hours | span.minutes) != 0;
    if (negative) amount = Tr(QT_TRANSLATE_NOOP("SpokenText", "minus %1")).arg(amount);
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1: %2")).arg(label, amount);
}

namespace {

QString SpokenMinute(std::int32_t minuteOfDay) {
    const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;
    // 1020 gives "17" and 510 gives "8:30"; a run ending at 1440 would read "24", not "0".
    return SpokenDigits(
        minute == 0 ? QString::number(hour)
                    : QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0')));
}

// A moment of a calendar event: its time, with its weekday when its date is not `day`.
QString SpokenMoment(const LocalTime& t, std::int64_t day) {
    // Day numbers are compared, not weekdays, so the same weekday a week away is still named.
    if (DayNumber(t.local) == day) return SpokenClockTime(t.fields);
    return QCoreApplication::translate("SpokenText", "%1 %2", "a weekday and a time")
        .arg(WeekdayName(t.fields.weekday), SpokenClockTime(t.fields));
}

// With days, each run says its weekday: "Monday 12 to 17".
QString SpokenSpans(const std::vector<DayStrip::Span>& spans, bool days) {
    QStringList runs;
    for (const DayStrip::Span& s : spans) {
        runs << (days ? Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 %2 to %3"))
                            .arg(WeekdayName(s.weekday), SpokenMinute(s.from), SpokenMinute(s.to))
                      : Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 to %2"))
                            .arg(SpokenMinute(s.from), SpokenMinute(s.to)));
    }
    return runs.join(QCoreApplication::translate("SpokenText", " and "));
}

}  // namespace

// A row whose runs lie on more than one of its city's dates names the day of every run, so
// that "12 to 17 and 9 to 12" never leaves open which comes first.
QString SpokenDayStripRow(const QString& city, const DayStrip& strip, int row) {
    const std::vector<DayStrip::Span> work = strip.WorkSpans(row);
    const std::vector<DayStrip::Span> both = strip.BothAtWorkSpans(row);
    bool days = false;
    for (const auto* spans : {&work, &both}) {
        // One flag serves both lists, measured against the first work run's date, so the two
        // halves of the sentence either both name days or both leave them out.
        for (const DayStrip::Span& s : *spans) days = days || s.localDay != work.front().localDay;
    }
    const QString working =
        work.empty()
            ? QCoreApplication::translate("SpokenText", "not working")
            : QCoreApplication::translate("SpokenText", "working %1").arg(SpokenSpans(work, days));
    const QString together =
        both.empty() ? QCoreApplication::translate("SpokenText", "no hours both at work")
                     : QCoreApplication::translate("SpokenText", "both at work %1")
                           .arg(SpokenSpans(both, days));
    return QCoreApplication::translate("SpokenText", "%1: %2, %3").arg(city, working, together);
}

QString SpokenHoursLength(std::int64_t seconds) {
    // Hours are not carried into days, and leftover seconds are dropped: 88200 s gives "24 hours
    // and 30 minutes", 3659 s gives "1 hour". A length under an hour keeps its "0 hours".
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    const QString h = Count(hours, QT_TRANSLATE_NOOP("SpokenText", "1 hour"),
                            QT_TRANSLATE_N_NOOP("SpokenText", "%n hours"));
    if (minutes == 0) return h;
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 and %2"))
        .arg(h, Count(minutes, QT_TRANSLATE_NOOP("SpokenText", "1 minute"),
                      QT_TRANSLATE_N_NOOP("SpokenText", "%n minutes")));
}

QString SpokenDayStripEvent(const QString (&city)[2], const ClockSettings& settings,
                            const DayStrip& strip, const DayStrip::ShownEvent& e) {
    const std::int64_t shownDay = DayNumber(strip.DayReading().local);
    const CalendarOccurrence& o = strip.CalendarEvents()[e.index];
    QStringList cities;
    for (int c = 0; c < 2; ++c) {
        const LocalTime start = CityTimeOf(settings.city[c], o.start);
        const LocalTime end = CityTimeOf(settings.city[c], o.end);
        // The start is measured against the shown day, the end against the start's date in the
        // same city: with Tuesday shown, an event over midnight reads "from 23:00 to Wednesday
        // 1:00".
        cities << Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 from %2 to %3"))
                      .arg(city[c], SpokenMoment(start, shownDay),
                           SpokenMoment(end, DayNumber(start.local)));
    }
    const QString summary = o.summary.empty()
                                ? Tr(QT_TRANSLATE_NOOP("SpokenText", "untitled event"))
                                : SpokenSummary(o.summary);
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1: %2"))
        .arg(summary,
             Joined(cities, QCoreApplication::translate("SpokenText", "%1, %2", "two cities")));
}

QString SpokenDayStripEvents(const QString (&city)[2], const ClockSettings& settings,
                             const DayStrip& strip) {
    QStringList events;
    for (const DayStrip::ShownEvent& e : strip.ShownEvents()) {
        events << SpokenDayStripEvent(city, settings, strip, e);
    }
    // Events get a pattern of their own, a semicolon in English, because commas already part the
    // two cities within one event.
    return Joined(events, QCoreApplication::translate("SpokenText", "%1; %2", "calendar events"));
}
