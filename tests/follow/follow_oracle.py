#!/usr/bin/python3
"""Every occurrence of a calendar file in a range, worked out by an independent library.

    follow_oracle.py FILE FROM TO CITY

FROM and TO are UTC seconds, CITY the first city's zone (all-day events start at its
midnight). Prints one line per occurrence that overlaps [FROM, TO): its start and end in UTC
seconds and its UID, sorted. Occurrences of every event of the file are taken with
python3-icalendar and recurring_ical_events (RRULE, RDATE, EXDATE, overrides by RECURRENCE-ID);
an override with STATUS:CANCELLED removes its occurrence, which the library leaves to us.
Exits 77 (a skipped test) when the modules are not installed.
"""

import datetime
import sys
import zoneinfo

try:
    import icalendar
    import recurring_ical_events
except ImportError as error:
    print(f"follow_oracle: {error}")
    sys.exit(77)

UTC = datetime.timezone.utc


def Moment(value, city):
    """A DTSTART or DTEND value as UTC seconds; a date at the city's midnight."""
    if not isinstance(value, datetime.datetime):
        value = datetime.datetime.combine(value, datetime.time(), tzinfo=city)
    if value.tzinfo is None:
        raise ValueError("floating times are read in the computer's zone: not used here")
    return int(value.astimezone(UTC).timestamp())


def main():
    path, begin, end, city = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    zone = zoneinfo.ZoneInfo(city)
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    # Asked for a wider window, so that a running occurrence is surely among them.
    margin = datetime.timedelta(days=3)
    lines = []
    for event in recurring_ical_events.of(calendar).between(
            datetime.datetime.fromtimestamp(begin, UTC) - margin,
            datetime.datetime.fromtimestamp(end, UTC) + margin):
        if str(event.get("STATUS", "")).upper() == "CANCELLED":
            continue
        start = Moment(event["DTSTART"].dt, zone)
        stop = Moment(event["DTEND"].dt, zone) if "DTEND" in event else start
        if start < end and stop > begin:
            lines.append((start, stop, str(event.get("UID", ""))))
    for start, stop, uid in sorted(lines):
        print(start, stop, uid)


if __name__ == "__main__":
    main()
