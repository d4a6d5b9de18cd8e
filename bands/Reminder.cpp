#include "bands/Reminder.h"

#include "bands/ClockBand.h"
#include "bands/Planner.h"
#include "core/TextFormat.h"

namespace {

// The reminder's moment and the end of the stretch in which it may still be given.
struct DueSpan {
    TimeValue moment = 0;
    TimeValue until = 0;  // exclusive
};

// Call only with a reminder on, since kReminderOff would count as -1 minute. For a start at 36000,
// 10 minutes gives [35400, 36000) and 0 minutes gives [36000, 36060).
DueSpan DueSpanOf(const Planner& planner) {
    const TimeValue start = planner.Start();
    const int minutes = planner.ReminderMinutes();
    return {start - TimeValue{minutes} * 60,
            minutes == 0 ? start + Reminder::kStartGraceSeconds : start};
}

}  // namespace

std::string CityMomentText(const ClockSettings& settings, int city, TimeValue moment) {
    ClockBand band;
    band.Recompute(settings, moment);
    const BrokenDownTime& t = band.City(city).fields;
    return std::string(FieldText(settings.city[city].name)) +
           FormatText(" %d:%02d %s %d/%d", t.hour, t.minute, settings.dayNames[t.weekday],
                      t.month + 1, t.monthDay);
}

void Reminder::Check(Planner& planner, const ClockSettings& settings, TimeValue now) {
    if (!planner.HasReminder() || planner.ReminderGiven()) return;
    const DueSpan due = DueSpanOf(planner);
    if (now < due.moment || now >= due.until) return;
    // Noted before anything else runs, so that a tick inside a nested event loop (a warning
    // box of the save below) finds it given.
    planner.NoteReminderGiven();
    if (notify) {
        ReminderNotice notice;
        const TimeValue left = planner.Start() - now;
        notice.minutesLeft = left > 0 ? (left + 59) / 60 : 0;
        for (int city = 0; city < 2; ++city) {
            notice.cityStart[city] = CityMomentText(settings, city, planner.Start());
            notice.cityName[city] = FieldText(settings.city[city].name);
            notice.cityLocal[city] = CityTimeOf(settings.city[city], planner.Start()).fields;
        }
        notice.start = planner.Start();
        notice.summary = planner.Summary();
        notify(notice);
    }
    // Written now, not at the lazy save: a crash or a restart later in the day must find it
    // given. The notice goes out first, so a failing disk's warning never holds it back. A
    // pending edit is written with it, and its countdown still runs to its own save.
    planner.Save();
}

std::int64_t Reminder::MsToDue(const Planner& planner, ClockReading now) const {
    if (!planner.HasReminder() || planner.ReminderGiven()) return -1;
    const DueSpan due = DueSpanOf(planner);
    const std::int64_t ms = (due.moment - now.seconds) * 1000 - now.milliseconds;
    if (ms > 0) return ms;
    return now.seconds < due.until ? 0 : -1;
}
