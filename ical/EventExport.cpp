#include "ical/EventExport.h"

#include <libical/ical.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/CityTime.h"
#include "core/Utf8.h"

namespace {

// The file is the same in every language, so its words are fixed.
constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Bytes that are not valid UTF-8 are taken as Latin-1, where each byte is its own code point. A
// byte from 0x80 up becomes two: E9 gives C0 | 3 = C3 and 80 | 29 = A9.
std::string AsUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string text;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// "UTC+05:30", "UTC-08:00", "UTC" for none.
std::string OffsetText(TimeValue seconds) {
    if (seconds == 0) return "UTC";
    // The sign is printed apart, so hours and minutes are split from the magnitude: -12600 gives 3
    // and 30, "UTC-03:30". Odd seconds are dropped.
    const TimeValue magnitude = std::llabs(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld", seconds < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 3600),
                  static_cast<long long>(magnitude / 60 % 60));
    return text;
}

// "Sat 2026-03-14 09:00" (long: with the year) or "9:00 Sat 3/14", as the clock band shows it.
std::string MomentText(const CityZone& city, TimeValue utc, bool full) {
    // The fields hold years since 1900 and months from 0, hence the + 1900 and + 1 below; the
    // weekday indexes kWeekdays directly, Sunday first.
    const BrokenDownTime t = CityTimeOf(city, utc).fields;
    char text[64];
    if (full) {
        std::snprintf(text, sizeof text, "%s %04d-%02d-%02d %02d:%02d", kWeekdays[t.weekday],
                      t.year + 1900, t.month + 1, t.monthDay, t.hour, t.minute);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d %s %d/%d", t.hour, t.minute, kWeekdays[t.weekday],
                      t.month + 1, t.monthDay);
    }
    return text;
}

TimeValue OffsetAt(const CityZone& city, TimeValue utc) {
    return CityTimeOf(city, utc).local - utc;
}

// "Veldor (VEL, Europe/Berlin): Sat 2026-03-14 09:00 to Sat 2026-03-14 10:00", or with a fixed
// rule "Mar Tesa (MT, UTC-08:00): ...". When the city's clock changes between the start and
// the end, each moment carries its own offset instead ("Mar Tesa (MT): Sun 2026-11-01 01:30
// UTC-07:00 to Sun 2026-11-01 01:30 UTC-08:00"): a wall-clock time alone would be ambiguous in
// a repeated hour, and one offset for both would be wrong for the end.
std::string CityLine(const CityZone& city, const ExportedEvent& event) {
    const TimeValue startOffset = OffsetAt(city, event.start);
    const TimeValue endOffset = OffsetAt(city, event.end);
    const std::string_view shortName = FieldText(city.shortName);
    std::string line = AsUtf8(FieldText(city.name));
    if (startOffset == endOffset) {
        const std::string zone =
            city.zone ? AsUtf8(FieldText(city.zoneId)) : OffsetText(startOffset);
        line += " (";
        if (!shortName.empty()) line += AsUtf8(shortName) + ", ";
        return line + zone + "): " + MomentText(city, event.start, true) + " to " +
               MomentText(city, event.end, true);
    }
    // A fixed rule's offsets now stand with the moments, so only the zone id stays in the
    // parentheses, and they go when nothing is left in them.
    std::string labels = AsUtf8(shortName);
    if (city.zone) labels += (labels.empty() ? "" : ", ") + AsUtf8(FieldText(city.zoneId));
    if (!labels.empty()) line += " (" + labels + ")";
    return line + ": " + MomentText(city, event.start, true) + " " + OffsetText(startOffset) +
           " to " + MomentText(city, event.end, true) + " " + OffsetText(endOffset);
}

// The 0 says this is a date with a time, not a whole day; with the UTC zone libical writes it with
// a trailing Z, so no time-zone definition has to go into the file.
icaltimetype Utc(TimeValue t) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(t), 0,
                                         icaltimezone_get_utc_timezone());
}

// The caller owns the returned component until it adds it to an event.
icalcomponent* Alarm(int minutesBefore, const std::string& text) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(text.c_str()));
    icaltriggertype trigger{};
    // A trigger holds either a fixed time or a duration; the null time makes libical write the
    // duration. It is negative to fall before the start: 15 minutes gives -900 seconds.
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-minutesBefore * 60);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    return alarm;
}

}  // namespace

// The same start, end and folder give the same text again, and a calendar program can use that to
// recognise an event it already has. The folder enters only as a hash, so its path is not readable
// in the file.
std::string EventUid(TimeValue start, TimeValue end, std::string_view folder) {
    std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
    // The unsigned product wraps modulo 2^64, as FNV-1a expects; an empty folder leaves the
    // starting value.
    for (const unsigned char c : folder) hash = (hash ^ c) * 1099511628211ull;
    char text[96];
    std::snprintf(text, sizeof text, "orv-%lld-%lld-%016llx@orv", static_cast<long long>(start),
                  static_cast<long long>(end), static_cast<unsigned long long>(hash));
    return text;
}

// Both cities are shown for the same instants. The summary gives only the start, in the short
// form; the description has one line per city with start and end, and libical escapes the line
// break between them.
std::string EventCalendarText(const ExportedEvent& event, const ClockSettings& settings) {
    const std::string summary = AsUtf8(FieldText(settings.city[0].name)) + " " +
                                MomentText(settings.city[0], event.start, false) + " \u00B7 " +
                                AsUtf8(FieldText(settings.city[1].name)) + " " +
                                MomentText(settings.city[1], event.start, false);
    const std::string description =
        CityLine(settings.city[0], event) + "\n" + CityLine(settings.city[1], event);

    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(Utc(event.stamp)));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(Utc(event.start)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(Utc(event.end)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_description(description.c_str()));
    // A negative count means no alarm, while 0 still makes one, due at the start itself. The
    // summary serves as the alarm's text.
    if (event.reminderMinutes >= 0)
        icalcomponent_add_component(vevent, Alarm(event.reminderMinutes, summary));

    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar,
                               icalproperty_new_prodid("-//ORV//Veldor & Mar Tesa Clock//EN"));
    icalcomponent_add_property(calendar, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalcomponent_add_component(calendar, vevent);
    // The _r form returns a buffer that belongs to the caller, so it is copied into the result and
    // freed here; a null return becomes an empty string.
    char* text = icalcomponent_as_ical_string_r(calendar);
    std::string result = text ? text : "";
    icalmemory_free_buffer(text);
    // Frees the event, its alarm and all their properties too, as each was added to its parent.
    icalcomponent_free(calendar);
    return result;
}
