#include "ical/RuleWalk.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Steps of the rule's unit one walk may take, and occurrences it may give.
constexpr TimeValue kMaxRuleSteps = 100'000;
constexpr int kMaxOccurrences = 200'000;

// The rule's unit in seconds; 0 for a day or longer, where a walk to WalkEndReading is short.
TimeValue SubDailyUnit(icalrecurrencetype_frequency frequency) {
    switch (frequency) {
        case ICAL_SECONDLY_RECURRENCE:
            return 1;
        case ICAL_MINUTELY_RECURRENCE:
            return 60;
        case ICAL_HOURLY_RECURRENCE:
            return 3600;
        default:
            return 0;
    }
}

// False when BYMONTH and BYMONTHDAY leave no day of any year (the 30th of February): libical
// would look for one until the year 20000 before it gives up.
bool MonthDaysExist(const icalrecurrencetype& rule) {
    static constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (rule.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX) return true;
    for (int m = 1; m <= 12; ++m) {
        bool monthGiven = rule.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX;
        for (int i = 0; !monthGiven && i < ICAL_BY_MONTH_SIZE &&
                        rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX;
             ++i)
            monthGiven = rule.by_month[i] == m;
        if (!monthGiven) continue;
        for (int i = 0;
             i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            const int day = rule.by_month_day[i];
            if (day != 0 && std::abs(day) <= kLongest[m - 1]) return true;
        }
    }
    return false;
}

}  // namespace

TimeValue ReadingOf(const icaltimetype& time) {
    return time.is_date
               ? MakeUtc(time.year, time.month - 1, time.day)
               : MakeUtc(time.year, time.month - 1, time.day, time.hour, time.minute, time.second);
}

icaltimetype FieldsOf(TimeValue reading, const icaltimetype& shape) {
    const BrokenDownTime fields = BreakDownUtc(reading);
    icaltimetype time = shape;
    time.zone = nullptr;
    time.year = fields.year + 1900;
    time.month = fields.month + 1;
    time.day = fields.monthDay;
    if (time.is_date) {
        time.hour = time.minute = time.second = 0;
    } else {
        time.hour = fields.hour;
        time.minute = fields.minute;
        time.second = fields.second;
    }
    return time;
}

bool UsableTime(const icaltimetype& time) {
    return !icaltime_is_null_time(time) && icaltime_is_valid_time(time) && time.month >= 1 &&
           time.month <= 12 && time.day >= 1 && time.day <= 31 && time.year >= 0 &&
           time.year <= 9999;
}

TimeValue WalkEndReading() {
    static const TimeValue end = MakeUtc(2107, 0, 8);
    return end;
}

RuleWalk::RuleWalk(icalrecurrencetype rule, icaltimetype start, TimeValue fromReading,
                   TimeValue untilReading, ReadingBudget& budget)
    : budget(budget), callerUntil(untilReading), count(rule.count) {
    // Readings are zone-free: the caller turns them into instants in the start's zone.
    start.zone = nullptr;
    const TimeValue startReading = ReadingOf(start);
    const TimeValue unit = SubDailyUnit(rule.freq) * std::max<TimeValue>(1, rule.interval);
    TimeValue walkFrom = startReading;
    icaltimetype iteratorStart = start;
    const bool enterLater = rule.count == 0 && fromReading > startReading;
    if (enterLater && unit) {
        // libical's own entry point aligns a sub-daily interval by the time of day alone, so
        // the walk starts instead at the last occurrence slot of the rule at or before `from`.
        walkFrom = startReading + (fromReading - startReading) / unit * unit;
        iteratorStart = FieldsOf(walkFrom, start);
    } else if (enterLater) {
        walkFrom = fromReading;
    }
    skipped = enterLater;

    if (!icaltime_is_null_time(rule.until) && UsableTime(rule.until)) {
        hasRuleUntil = true;
        ruleUntil = ReadingOf(rule.until) + (rule.until.is_date ? kSecondsPerDay - 1 : 0);
    }
    limit = std::min(untilReading, WalkEndReading());
    if (unit) limit = std::min(limit, walkFrom + kMaxRuleSteps * unit);
    if (hasRuleUntil) limit = std::min(limit, ruleUntil);
    rule.until = FieldsOf(limit, start);

    iterator = MonthDaysExist(rule) ? icalrecur_iterator_new(rule, iteratorStart) : nullptr;
    if (iterator && enterLater && !unit &&
        !icalrecur_iterator_set_start(iterator, FieldsOf(fromReading, start))) {
        icalrecur_iterator_free(iterator);
        iterator = nullptr;
    }
    icalerror_clear_errno();
    if (!iterator) over = true;
}

RuleWalk::~RuleWalk() {
    if (iterator) icalrecur_iterator_free(iterator);
}

RuleWalk::End RuleWalk::Classify() const {
    if (count && !skipped && given >= count) return End::Finished;
    if (hasRuleUntil && limit == ruleUntil) return End::Finished;
    if (limit == callerUntil) return End::Finished;
    if (limit == WalkEndReading()) return End::Beyond;
    return End::Truncated;
}

bool RuleWalk::Next(TimeValue& reading) {
    if (over) return false;
    if (budget.Spent()) {
        end = End::Spent;
        over = true;
        return false;
    }
    if (given >= kMaxOccurrences) {
        end = End::Truncated;
        over = true;
        return false;
    }
    const icaltimetype occurrence = icalrecur_iterator_next(iterator);
    icalerror_clear_errno();
    if (icaltime_is_null_time(occurrence) || !UsableTime(occurrence) ||
        ReadingOf(occurrence) > limit) {
        end = Classify();
        over = true;
        return false;
    }
    ++given;
    reading = ReadingOf(occurrence);
    return true;
}
