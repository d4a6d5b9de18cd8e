# Sourced: calendar files built to make a reader work without end, each under the 1 MB limit.
#   hostile_cases              the names of the cases, one a line
#   write_hostile CASE FILE    writes the case's calendar to FILE
#   hostile_event CASE         the planner line ("start end" in UTC seconds) a reader that
#                              can work the file out must give; empty when the only right
#                              answer is a refusal (every occurrence lies before 1970, or none
#                              exists at all)
# Every event that has an answer is 2027-06-14 09:30 to 10:30 in a zone of constant +01:00.

hostile_cases() {
  printf '%s\n' never-secondly never-minutely zone-secondly zone-minutely \
    exdates-utc exdates-zoned zone-10000-rules
}

hostile_head() {
  printf '%s\r\n' 'BEGIN:VCALENDAR' 'VERSION:2.0' 'PRODID:-//ORV tests//Hostile//EN'
}

hostile_event_head() {
  printf '%s\r\n' 'BEGIN:VEVENT' "UID:$1@hostile.example" 'DTSTAMP:20260101T000000Z' 'SUMMARY:Hostile'
}

hostile_tail() {
  printf '%s\r\n' 'END:VEVENT' 'END:VCALENDAR'
}

# A repeating event from 1900 whose rule never gives an occurrence: February 30th, April 31st.
hostile_never() {  # frequency, month, day
  hostile_head
  hostile_event_head "never-$1"
  printf '%s\r\n' 'DTSTART:19000101T000000Z' 'DTEND:19000101T010000Z' \
    "RRULE:FREQ=$1;BYMONTH=$2;BYMONTHDAY=$3"
  hostile_tail
}

hostile_zoned_event() {  # the zone's TZID
  hostile_event_head "zoned"
  printf '%s\r\n' "DTSTART;TZID=$1:20270614T093000" "DTEND;TZID=$1:20270614T103000"
  hostile_tail
}

# A zone of the file whose standard time starts anew at every step of the rule, from 1900.
hostile_zone_rule() {  # frequency
  hostile_head
  printf '%s\r\n' 'BEGIN:VTIMEZONE' 'TZID:Hostile Time' 'BEGIN:STANDARD' 'DTSTART:19000101T000000' \
    'TZOFFSETFROM:+0100' 'TZOFFSETTO:+0100' "RRULE:FREQ=$1" 'END:STANDARD' 'END:VTIMEZONE'
  hostile_zoned_event 'Hostile Time'
}

# A minute-by-minute series from 1900 whose first occurrences are all excluded, one
# exception date to a line: in UTC, or in a named zone (Berlin kept +01:00 then).
hostile_exdates() {  # count, "utc" or "zoned"
  hostile_head
  hostile_event_head "exdates-$2"
  printf '%s\r\n' 'DTSTART:19000101T000000Z' 'DTEND:19000101T000100Z' 'RRULE:FREQ=MINUTELY;COUNT=1000000'
  awk -v n="$1" -v kind="$2" 'BEGIN {
    for (i = 0; i < n; i++) {
      m = i + (kind == "zoned" ? 60 : 0)  # Berlin local: an hour ahead of UTC
      day = int(m / 1440) + 1; hour = int(m % 1440 / 60); minute = m % 60
      if (kind == "zoned")
        printf "EXDATE;TZID=Europe/Berlin:190001%02dT%02d%02d00\r\n", day, hour, minute
      else
        printf "EXDATE:190001%02dT%02d%02d00Z\r\n", day, hour, minute
    }
  }'
  hostile_tail
}

# A zone of 10,000 observances, standard and daylight by turns, every other one repeating
# yearly from its start; all of them keep +01:00.
hostile_zone_observances() {
  hostile_head
  printf '%s\r\n' 'BEGIN:VTIMEZONE' 'TZID:Many Rules'
  awk 'BEGIN {
    for (i = 0; i < 10000; i++) {
      kind = i % 2 ? "DAYLIGHT" : "STANDARD"
      printf "BEGIN:%s\r\nDTSTART:%04d%02d%02dT020000\r\n", kind, 1900 + int(i / 50), i % 50 % 12 + 1, int(i % 50 / 12) + 1
      printf "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
      if (i % 2 == 0) printf "RRULE:FREQ=YEARLY\r\n"
      printf "END:%s\r\n", kind
    }
  }'
  printf '%s\r\n' 'END:VTIMEZONE'
  hostile_zoned_event 'Many Rules'
}

write_hostile() {  # case, file
  case "$1" in
    never-secondly) hostile_never SECONDLY 2 30 ;;
    never-minutely) hostile_never MINUTELY 4 31 ;;
    zone-secondly) hostile_zone_rule SECONDLY ;;
    zone-minutely) hostile_zone_rule MINUTELY ;;
    exdates-utc) hostile_exdates 40000 utc ;;
    exdates-zoned) hostile_exdates 1000 zoned ;;
    zone-10000-rules) hostile_zone_observances ;;
    *) echo "no hostile case '$1'" >&2; return 1 ;;
  esac >"$2"
}

hostile_event() {  # case
  case "$1" in
    zone-secondly | zone-minutely | zone-10000-rules)
      # 2027-06-14 08:30 and 09:30 UTC.
      echo "1812961800 1812965400" ;;
    *) echo "" ;;
  esac
}
