#pragma once

#include <libical/ical.h>

#include <memory>

#include "core/TimeValue.h"
#include "ical/ReadingBudget.h"

// A time's wall-clock reading on the UTC scale, whatever zone it is in; a date's is its
// midnight.
TimeValue ReadingOf(const icaltimetype& time);
// The fields of a reading, shaped like `shape` (a date stays a date), with no zone.
icaltimetype FieldsOf(TimeValue reading, const icaltimetype& shape);
// True when the time has a date libical and this program can both work with.
bool UsableTime(const icaltimetype& time);

// The last reading any walk goes to: the first days of 2107, past the last moment the
// planner's file keeps.
TimeValue WalkEndReading();

// One walk over a recurrence rule's occurrences, as wall-clock readings in the zone of the
// rule's start, in order, with bounded work: libical's iterator walks the rule's own unit
// (second, minute, ...) until one passes the rule's filters, even when none ever will, so the
// walk gives it an end it stops at, no further than a million steps of that unit away and no
// later than WalkEndReading. A rule without COUNT is entered at `fromReading` (later ones
// than the start); a rule with COUNT is walked from its start, as its count needs.
class RuleWalk {
  public:
    enum class End {
        Finished,   // the rule or the walk's own `untilReading` ended it
        Beyond,     // it reached WalkEndReading and may go on
        Truncated,  // it reached the bound of its steps, or of the occurrences it may give
        Spent,      // the reading's budget ran out
    };

    RuleWalk(icalrecurrencetype rule, icaltimetype start, TimeValue fromReading,
             TimeValue untilReading, ReadingBudget& budget);
    RuleWalk(const RuleWalk&) = delete;
    RuleWalk& operator=(const RuleWalk&) = delete;
    ~RuleWalk();

    // The next occurrence's reading; false once the walk is over, and then Ended says why.
    bool Next(TimeValue& reading);
    End Ended() const { return end; }

  private:
    End Classify() const;

    icalrecur_iterator* iterator = nullptr;
    ReadingBudget& budget;
    TimeValue limit = 0;  // the last reading the walk gives
    TimeValue ruleUntil = 0;
    bool hasRuleUntil = false;
    TimeValue callerUntil = 0;
    int count = 0;         // the rule's COUNT, 0 for none
    int given = 0;         // occurrences the iterator gave
    bool skipped = false;  // entered after the start, so COUNT cannot be told
    bool over = false;
    End end = End::Finished;
};
