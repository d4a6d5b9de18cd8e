#include "access/SpokenText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SpokenText", text);
}

// "1 day", "2 days"
QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(Tr(n == 1 ? one : many));
}

}  // namespace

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

QString SpokenDate(const BrokenDownTime& t) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(WeekdayName(t.weekday))
        .arg(t.monthDay)
        .arg(MonthName(t.month))
        .arg(t.year + 1900);
}

QString SpokenClockTime(const BrokenDownTime& t) {
    return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString SpokenCityTime(const QString& city, const BrokenDownTime& t) {
    return QStringLiteral("%1: %2, %3").arg(city, SpokenClockTime(t), SpokenDate(t));
}

QString SpokenEvent(const QString& city, const BrokenDownTime& start, const BrokenDownTime& end) {
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1: from %2, %3, to %4, %5"))
        .arg(city, SpokenClockTime(start), SpokenDate(start), SpokenClockTime(end),
             SpokenDate(end));
}

QString SpokenSpan(const QString& label, const SpanParts& span) {
    QStringList parts;
    if (span.days != 0) {
        parts << Count(span.days, QT_TRANSLATE_NOOP("SpokenText", "day"),
                       QT_TRANSLATE_NOOP("SpokenText", "days"));
    }
    if (span.hours != 0) {
        parts << Count(span.hours, QT_TRANSLATE_NOOP("SpokenText", "hour"),
                       QT_TRANSLATE_NOOP("SpokenText", "hours"));
    }
    if (span.minutes != 0 || parts.isEmpty()) {
        parts << Count(span.minutes, QT_TRANSLATE_NOOP("SpokenText", "minute"),
                       QT_TRANSLATE_NOOP("SpokenText", "minutes"));
    }
    QString amount = parts.takeLast();
    if (!parts.isEmpty())
        amount = Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 and %2"))
                     .arg(parts.join(QStringLiteral(", ")), amount);
    const bool negative = span.sign < 0 && (span.days | span.hours | span.minutes) != 0;
    if (negative) amount = Tr(QT_TRANSLATE_NOOP("SpokenText", "minus %1")).arg(amount);
    return QStringLiteral("%1: %2").arg(label, amount);
}

namespace {

QString SpokenMinute(std::int32_t minuteOfDay) {
    const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;
    return minute == 0 ? QString::number(hour)
                       : QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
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
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    const QString h = Count(hours, QT_TRANSLATE_NOOP("SpokenText", "hour"),
                            QT_TRANSLATE_NOOP("SpokenText", "hours"));
    if (minutes == 0) return h;
    return Tr(QT_TRANSLATE_NOOP("SpokenText", "%1 and %2"))
        .arg(h, Count(minutes, QT_TRANSLATE_NOOP("SpokenText", "minute"),
                      QT_TRANSLATE_NOOP("SpokenText", "minutes")));
}
