#include "ical/RuleWalk.h"

#include <algorithm>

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

bool Listed(const short* list, int size, int value) {
    for (int i = 0; i < size && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (list[i] == value) return true;
    return false;
}

bool Given(const short* list) {
    return list[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// The days of a date that BYDAY's entries are counted in: its month, or its year.
struct DayPlace {
    int weekday;  // 1 = Sunday, as libical counts
    int fromStart;
    int fromEnd;  // 1 for the last such weekday
};

bool DayListed(const icalrecurrencetype& rule, const DayPlace& place) {
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (icalrecurrencetype_day_day_of_week(rule.by_day[i]) != place.weekday) continue;
        const int position = icalrecurrencetype_day_position(rule.by_day[i]);
        if (position == 0 || position == place.fromStart || -position == place.fromEnd) return true;
    }
    return false;
}

// False when a rule's BYMONTH, BYMONTHDAY, BYYEARDAY and BYDAY leave no day in a whole
// 400-year cycle of the calendar, after which every weekday and leap year repeat (the 30th of
// February). libical would look for such a day until the year 20000 (monthly and yearly rules)
// or until the walk's end, one step of the rule's unit at a time. Rules it cannot judge
// (BYWEEKNO, BYSETPOS, other calendars) are taken as having days.
bool DaysExist(const icalrecurrencetype& rule) {
    if (Given(rule.by_week_no) || Given(rule.by_set_pos) || (rule.rscale && *rule.rscale))
        return true;
    // BYDAY counts within the month for a monthly rule or a yearly one with BYMONTH.
    const bool inMonth = rule.freq == ICAL_MONTHLY_RECURRENCE || Given(rule.by_month);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int weekday = 7;  // 1 January 2000 was a Saturday
    for (int year = 2000; year < 2400; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int inYear = leap ? 366 : 365;
        for (int month = 1, yearDay = 1; month <= 12; ++month) {
            const int inThisMonth = kDays[month - 1] + (month == 2 && leap);
            const bool monthOk =
                !Given(rule.by_month) || Listed(rule.by_month, ICAL_BY_MONTH_SIZE, month);
            for (int day = 1; day <= inThisMonth; ++day, ++yearDay, weekday = weekday % 7 + 1) {
                if (!monthOk) continue;
                if (Given(rule.by_month_day) &&
                    !Listed(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE, day) &&
                    !Listed(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE, day - inThisMonth - 1))
                    continue;
                if (Given(rule.by_year_day) &&
                    !Listed(rule.by_year_day, ICAL_BY_YEARDAY_SIZE, yearDay) &&
                    !Listed(rule.by_year_day, ICAL_BY_YEARDAY_SIZE, yearDay - inYear - 1))
                    continue;
                const DayPlace place =
                    inMonth ? DayPlace{weekday, (day - 1) / 7 + 1, (inThisMonth - day) / 7 + 1}
                            : DayPlace{weekday, (yearDay - 1) / 7 + 1, (inYear - yearDay) / 7 + 1};
                if (!Given(rule.by_day) || DayListed(rule, place)) return true;
            }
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

    iterator = DaysExist(rule) ? icalrecur_iterator_new(rule, iteratorStart) : nullptr;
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
