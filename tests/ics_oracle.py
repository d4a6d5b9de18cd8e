#!/usr/bin/python3
"""Sets the clock's calendar reader beside an independent iCalendar library.

For every calendar file in the case folder, the event the planner should import is worked out
with python3-icalendar and recurring_ical_events: all occurrences of the file's first series
(or single event) by file order, with its RDATEs, EXDATEs and overrides (VEVENTs of the same
UID with a RECURRENCE-ID, wherever they stand; STATUS:CANCELLED removes the occurrence), then
the occurrence running at `now` (the earliest-starting one if several), else the next one to
start, else the one that started last. The probe program reads the same file through
ReadEventFile and the two answers are set side by side in a table.

Each file says what it shows (X-ORV-CASE), the moment of the import (X-ORV-NOW, UTC) and,
where it matters, the first city's zone (X-ORV-CITY; America/New_York otherwise).

The library has a few readings of its own that RFC 5545 does not share. The expected answer
is therefore worked out twice: once from the file as it is (the library's answer) and once
with those readings corrected (see RfcReading). When the two differ the row says so and the
corrected one is what the program must give.

Exits 0 when every row agrees, 1 otherwise, 2 on a usage error and 77 (a skipped test) when
the Python modules are not installed.
"""

import argparse
import datetime
import os
import re
import subprocess
import sys
import zoneinfo

try:
    import icalendar
    import icalendar.timezone_cache
    import pytz
    import recurring_ical_events
    from icalendar.windows_to_olson import WINDOWS_TO_OLSON
except ImportError as error:
    print(f"ics_oracle: {error}; install python3-icalendar and "
          "python3-recurring-ical-events (scripts/setup.sh test)")
    sys.exit(77)

UTC = datetime.timezone.utc
DEFAULT_CITY = "America/New_York"
# Occurrences are gathered from well before any case's first one to well after its `now`, so
# that a series that has ended, the next occurrence and every override fall inside.
WINDOW_START = datetime.datetime(1971, 1, 1, tzinfo=UTC)
WINDOW_AFTER_NOW = datetime.timedelta(days=3 * 366)

# The corrections and why RFC 5545 asks for them, shown in a row the correction changes.
NOTE_OWN_ZONE = ("RFC says a TZID names the file's own VTIMEZONE (3.2.19, 3.8.3.1); the "
                 "oracle uses its own zone of that name instead")
NOTE_ALLDAY_ONE_DAY = ("RFC says a DATE DTSTART with neither DTEND nor DURATION lasts one day "
                       "(3.6.1); the oracle makes it zero long")
NOTE_PERIOD = ("RFC says an RDATE PERIOD is an occurrence from the period's start to its end "
               "(3.8.5.2); the oracle cannot read a PERIOD RDATE")
NOTE_RECURRENCE_ID = ("RFC says a RECURRENCE-ID names its occurrence by the moment of its start "
                      "(3.8.4.4), in any zone; the oracle matches the date of the RECURRENCE-ID "
                      "in its own zone with the occurrence's date in the series' zone")
NOTE_DATE_EXDATE = ("RFC allows DATE values in EXDATE (3.8.5.1) and a date removes the "
                    "occurrence starting on that day in the series' zone, as libical reads "
                    "it; the oracle compares the date with date-times and removes nothing")


class Case:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as file:
            self.text = file.read()
        self.description = self.Header("X-ORV-CASE") or ""
        now = self.Header("X-ORV-NOW")
        if not now:
            raise ValueError(f"{path}: no X-ORV-NOW line")
        self.now = datetime.datetime.strptime(now, "%Y%m%dT%H%M%SZ").replace(tzinfo=UTC)
        self.city = self.Header("X-ORV-CITY") or DEFAULT_CITY

    def Header(self, name):
        match = re.search(r"^" + re.escape(name) + r":(.*?)\r?$", self.text, re.MULTILINE)
        return match.group(1).strip() if match else None


def Seconds(value, city):
    """UTC seconds of a DTSTART or DTEND value; a date is the first city's midnight."""
    if isinstance(value, datetime.datetime):
        return int(value.timestamp())  # floating times are the host's (TZ=UTC in the test)
    midnight = datetime.datetime(value.year, value.month, value.day,
                                 tzinfo=zoneinfo.ZoneInfo(city))
    return int(midnight.timestamp())


def Parse(text):
    # The library keeps the zones of files it has read in a cache of its own, by TZID: each
    # file must be read with its own definitions only.
    icalendar.timezone_cache._timezone_cache.clear()
    return icalendar.Calendar.from_ical(text)


def FirstEvent(calendar):
    for event in calendar.walk("VEVENT"):
        if "RECURRENCE-ID" not in event:
            return event
    raise ValueError("no VEVENT without RECURRENCE-ID")


def PropertyValues(event, name):
    """The values of every instance of a list property (RDATE, EXDATE)."""
    found = event.get(name, [])
    for entry in found if isinstance(found, list) else [found]:
        for value in entry.dts:
            yield value.dt


def Occurrences(calendar, case):
    """(start, end, DTSTART value) of the first series' occurrences, cancelled ones left out."""
    uid = str(FirstEvent(calendar).get("UID"))
    events = recurring_ical_events.of(calendar).between(WINDOW_START,
                                                        case.now + WINDOW_AFTER_NOW)
    found = []
    for event in events:
        if str(event.get("UID")) != uid:
            continue
        if str(event.get("STATUS", "")).upper() == "CANCELLED":
            continue
        start = event["DTSTART"].dt
        found.append((Seconds(start, case.city), Seconds(event["DTEND"].dt, case.city), start))
    return found


def Choose(occurrences, now):
    """The running occurrence, else the next, else the last; None when there is none."""
    running = [o for o in occurrences if o[0] <= now < o[1]]
    if running:
        return min(running, key=lambda o: (o[0], o[1]))
    upcoming = [o for o in occurrences if o[0] > now]
    if upcoming:
        return min(upcoming, key=lambda o: (o[0], o[1]))
    return max(occurrences, key=lambda o: (o[0], o[1])) if occurrences else None


def LibraryReading(case):
    calendar = Parse(case.text)
    chosen = Choose(Occurrences(calendar, case), int(case.now.timestamp()))
    return chosen[:2] if chosen else None


class RfcReading:
    """The library's answer with its readings that differ from RFC 5545 put right.

    Before the library sees the file: the file's own zones are renamed so that the library
    builds them from their VTIMEZONE rather than taking its own zone of the same name (Olson
    or Windows); an all-day event without an end gets DURATION:P1D; an override's RECURRENCE-ID
    given in another zone is written in the series' zone; an RDATE PERIOD becomes an RDATE of
    its start, whose occurrence gets the period's end afterwards. After: the occurrences
    starting on a date-only EXDATE of a timed series are removed.
    """

    OWN_ZONE_PREFIX = "ORV-OWN-"

    def __init__(self, case, left_out=None):
        self.case = case
        self.left_out = left_out  # a correction not made, to see what it changes
        self.notes = []  # the corrections made, in order
        self.periods = {}  # the UTC start of an RDATE PERIOD: its UTC end

    def Answer(self):
        text = self.OwnZones(self.case.text)
        calendar = Parse(text)
        first = FirstEvent(calendar)
        self.AllDayLength(first)
        self.RecurrenceIds(calendar, first)
        self.Periods(first)
        occurrences = self.DateExceptions(first, Occurrences(calendar, self.case))
        occurrences = [(start, self.periods.get(start, end), value)
                       for start, end, value in occurrences]
        chosen = Choose(occurrences, int(self.case.now.timestamp()))
        return chosen[:2] if chosen else None

    def OwnZones(self, text):
        names = re.findall(r"^TZID:(.*?)\r?$", text, re.MULTILINE)
        for name in names:
            if (name in pytz.all_timezones or name in WINDOWS_TO_OLSON) and self.Note(
                    NOTE_OWN_ZONE):
                own = self.OWN_ZONE_PREFIX + name
                text = re.sub(r"^TZID:" + re.escape(name) + r"(\r?)$", "TZID:" + own + r"\1",
                              text, flags=re.MULTILINE)
                text = text.replace("TZID=" + name + ":", "TZID=" + own + ":")
        return text

    def AllDayLength(self, event):
        start = event["DTSTART"].dt
        if (not isinstance(start, datetime.datetime) and "DTEND" not in event
                and "DURATION" not in event and self.Note(NOTE_ALLDAY_ONE_DAY)):
            event.add("DURATION", datetime.timedelta(days=1))

    def RecurrenceIds(self, calendar, series):
        """Writes each override's RECURRENCE-ID in the series' own zone."""
        zone = getattr(series["DTSTART"].dt, "tzinfo", None)
        if zone is None:
            return
        for event in calendar.walk("VEVENT"):
            if event is series or str(event.get("UID")) != str(series.get("UID")):
                continue
            named = event.get("RECURRENCE-ID")
            if not named or not isinstance(named.dt, datetime.datetime):
                continue
            moment = named.dt
            if moment.tzinfo is None:
                continue  # a floating RECURRENCE-ID is read in the series' zone already
            local = moment.astimezone(zone)
            if hasattr(zone, "normalize"):
                local = zone.normalize(local)
            # The library goes wrong only where the two dates differ.
            if local.date() != moment.date() and self.Note(NOTE_RECURRENCE_ID):
                event["RECURRENCE-ID"] = icalendar.prop.vDDDTypes(local)

    def Periods(self, event):
        found = event.get("RDATE", [])
        entries = found if isinstance(found, list) else [found]
        for entry in entries:
            for value in entry.dts:
                if not isinstance(value.dt, tuple) or not self.Note(NOTE_PERIOD):
                    continue
                start, end_or_length = value.dt
                end = (start + end_or_length if isinstance(end_or_length, datetime.timedelta)
                       else end_or_length)
                self.periods[Seconds(start, self.case.city)] = Seconds(end, self.case.city)
                value.dt = start

    def DateExceptions(self, event, occurrences):
        if not isinstance(event["DTSTART"].dt, datetime.datetime):
            return occurrences
        dates = {value for value in PropertyValues(event, "EXDATE")
                 if not isinstance(value, datetime.datetime)}
        if not dates or not self.Note(NOTE_DATE_EXDATE):
            return occurrences
        return [o for o in occurrences if not (isinstance(o[2], datetime.datetime)
                                               and o[2].date() in dates)]

    def Note(self, note):
        """Records a correction about to be made; false when it is the one left out."""
        if note == self.left_out:
            return False
        if note not in self.notes:
            self.notes.append(note)
        return True

    def Causes(self, answer):
        """The corrections without which the answer would not be what it is."""
        return [note for note in self.notes
                if Attempt(RfcReading(self.case, left_out=note).Answer) != answer]


def ProgramReading(probe, case):
    try:
        result = subprocess.run([probe, case.path, str(int(case.now.timestamp())), case.city],
                                capture_output=True, text=True, timeout=60, check=False)
    except (OSError, subprocess.TimeoutExpired) as error:
        return f"probe failed: {error}"
    if result.returncode != 0:
        return f"probe failed ({result.returncode}): {result.stderr.strip()}"
    words = result.stdout.split()
    if len(words) == 3 and words[0] == "None":
        return (int(words[1]), int(words[2]))
    return " ".join(words) or "no output"


def Show(answer):
    if not isinstance(answer, tuple):
        answer = str(answer)
        return answer if len(answer) <= 48 else answer[:45] + "..."
    start, end = answer
    shown = datetime.datetime.fromtimestamp(start, UTC).strftime("%Y-%m-%d %H:%MZ")
    minutes = (end - start) // 60
    return f"{start} {end} ({shown} +{minutes // 60}h{minutes % 60:02d})"


def Attempt(reading):
    try:
        return reading()
    except Exception as error:  # the library's own failure is an answer of the table
        return f"error: {type(error).__name__}: {error}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, help="the IcsProbe program")
    parser.add_argument("--cases", required=True, help="the folder of .ics cases")
    parser.add_argument("--only", help="run the cases whose name contains this text")
    arguments = parser.parse_args()

    paths = sorted(os.path.join(arguments.cases, name) for name in os.listdir(arguments.cases)
                   if name.endswith(".ics") and (not arguments.only or arguments.only in name))
    if not paths:
        print(f"ics_oracle: no cases in {arguments.cases}", file=sys.stderr)
        return 2

    rows = []
    for path in paths:
        case = Case(path)
        library = Attempt(lambda: LibraryReading(case))
        rfc = RfcReading(case)
        expected = Attempt(rfc.Answer)
        program = ProgramReading(arguments.probe, case)
        agree = isinstance(expected, tuple) and program == expected
        note = ""
        if library != expected:
            causes = rfc.Causes(expected) or ["no single correction explains it"]
            note = "oracle differs, " + "; ".join(causes)
        rows.append((case, library, expected, program, agree, note))

    headers = ("case", "now (UTC)", "oracle", "expected", "program", "agree?")
    table = [(case.name, case.now.strftime("%Y-%m-%d %H:%MZ"), Show(library), Show(expected),
              Show(program), "yes" if agree else "NO") for case, library, expected, program,
             agree, _ in rows]
    widths = [max(len(headers[i]), *(len(row[i]) for row in table)) for i in range(6)]
    line = lambda cells: " | ".join(c.ljust(w) for c, w in zip(cells, widths)).rstrip()
    print(line(headers))
    print("-+-".join("-" * w for w in widths))
    for row in table:
        print(line(row))
    print()
    for case, library, expected, program, _, note in rows:
        print(f"{case.name}: {case.description}")
        for answer in (library, expected, program):
            if not isinstance(answer, tuple) and len(str(answer)) > 48:
                print(f"    {answer}")
        if note:
            print(f"    {note}")
    disagreeing = [case.name for case, _, _, _, agree, _ in rows if not agree]
    print()
    print(f"{len(rows) - len(disagreeing)} of {len(rows)} cases agree"
          + (f"; differing: {', '.join(disagreeing)}" if disagreeing else ""))
    return 1 if disagreeing else 0


if __name__ == "__main__":
    sys.exit(main())
