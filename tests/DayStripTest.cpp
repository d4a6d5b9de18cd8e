#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "access/SpokenText.h"
#include "bands/BandLayout.h"
#include "bands/DayStrip.h"
#include "bands/DayStripPainter.h"
#include "bands/Planner.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "zones/ZoneCatalog.h"

namespace {

// A city's local reading worked out by glibc under TZ, a second route to the zone data.
std::tm GlibcLocal(const std::string& tz, TimeValue utc) {
    setenv("TZ", tz.c_str(), 1);
    tzset();
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    localtime_r(&t, &tm);
    setenv("TZ", "UTC", 1);
    tzset();
    return tm;
}

long LocalDate(const std::tm& tm) {
    return (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// The first minute of the local day holding utc, by a scan over minutes (zones change their
// offset only on whole minutes).
TimeValue GlibcDayStart(const std::string& tz, TimeValue utc) {
    const long date = LocalDate(GlibcLocal(tz, utc));
    TimeValue t = utc - utc % 60;
    while (LocalDate(GlibcLocal(tz, t - 60)) == date) t -= 60;
    return t;
}

TimeValue GlibcNextDay(const std::string& tz, TimeValue dayStart) {
    const long date = LocalDate(GlibcLocal(tz, dayStart));
    TimeValue t = dayStart;
    while (LocalDate(GlibcLocal(tz, t)) == date) t += 60;
    return t;
}

// The hours a test city works; weekday bits as in WorkingHours.
struct Hours {
    int start = 9 * 60;
    int end = 17 * 60;
    int days = WorkingHours::kMondayToFriday;
};

DayStrip::Shade ExpectedShade(const std::tm& tm, const Hours& h) {
    const int minute = tm.tm_hour * 60 + tm.tm_min;
    const bool workingDay = (h.days >> tm.tm_wday) & 1;
    if (workingDay && minute >= h.start && minute < h.end) return DayStrip::Shade::Work;
    if (minute < 7 * 60 || minute >= 22 * 60) return DayStrip::Shade::Night;
    return workingDay ? DayStrip::Shade::Free : DayStrip::Shade::DayOff;
}

struct City {
    const char* zone;  // a zone id, or a fixed-offset city's rule as a POSIX TZ for glibc
    double standard = 0.0;
    double dst = 0.0;
    bool fixed = false;  // the offsets, not the zone, are the city's time
    Hours hours;
};

struct StripCase {
    const char* name;
    City city[2];
    TimeValue eventStart;
    TimeValue eventEnd;
    TimeValue now;
    int columns;      // the first city's day in hours
    int bothMinutes;  // minutes with both at work in the shown columns
    // Each row as a screen reader says it, with the cities' names; none where not checked.
    const char* rows[2] = {nullptr, nullptr};
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr TimeValue kHour = 3600;
const TimeValue kPast = MakeUtc(2000, 0, 1);

const Hours kTokyoEarly{8 * 60, 17 * 60};
const Hours kNewYorkLate{9 * 60, 20 * 60};
const Hours kDefault{};

class StripPainting : public ::testing::TestWithParam<StripCase> {
  protected:
    void SetUp() override {
        const StripCase& c = GetParam();
        for (int i = 0; i < 2; ++i) {
            CityZone& city = settings.city[i];
            city.standardOffsetHours = c.city[i].standard;
            city.dstOffsetHours = c.city[i].dst;
            city.workingHours.startMinute = c.city[i].hours.start;
            city.workingHours.endMinute = c.city[i].hours.end;
            city.workingHours.days = static_cast<std::uint8_t>(c.city[i].hours.days);
            if (!c.city[i].fixed) {
                rules[i] = catalog.Find(c.city[i].zone);
                ASSERT_NE(rules[i], nullptr) << "tzdata missing?";
                city.zone = rules[i].get();
            }
        }
        InitDayNames(settings);
        planner.SetEvent(c.eventStart, c.eventEnd);
        strip.Recompute(settings, planner, c.now);
        painter.Paint(canvas, strip, settings);
    }

    ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneRules> rules[2];
    ClockSettings settings;
    Planner planner{settings};
    DayStrip strip;
    DayStripPainter painter;
    DrawingSurface canvas;
};

// The strip's time axis: a pixel per four minutes from the day's start (15 an hour), each
// shaded as the moment at its middle is; the last pixel of each column is the gap between
// cells, left white in the shaded rows.
constexpr TimeValue kPixelSeconds = 240;

TimeValue PixelMoment(TimeValue dayStart, int pixel) {
    return dayStart + pixel * kPixelSeconds + kPixelSeconds / 2;
}

// Every column of both rows against glibc's reading of the column's moment: the day's start
// and length, each city's hour and minutes, the weekday mark where its date is not the first
// city's and the event's bar; and every pixel of the shaded rows and of the mark of the hours
// when both are at work against glibc's reading of that pixel's moment, so a boundary inside
// a column shows where it falls.
TEST_P(StripPainting, ColumnsFollowEachCitysLocalTime) {
    const StripCase& c = GetParam();
    const std::string tz0 = c.city[0].zone;
    const TimeValue shown = c.eventEnd < c.now ? c.now : c.eventStart;
    const TimeValue dayStart = GlibcDayStart(tz0, shown);
    const TimeValue dayEnd = GlibcNextDay(tz0, dayStart);
    ASSERT_EQ(strip.DayStart(), dayStart);
    ASSERT_EQ(strip.DayEnd(), dayEnd);
    ASSERT_EQ(strip.ColumnCount(), c.columns);
    for (int i = 0; i < strip.ColumnCount(); ++i) {
        const TimeValue at = dayStart + i * kHour;
        const int x = layout::DayStripColumnLeft(i) + 6;
        const std::tm first = GlibcLocal(tz0, at);
        for (int city = 0; city < 2; ++city) {
            const std::string label =
                "column " + std::to_string(i) + ", city " + std::to_string(city);
            const std::tm tm = GlibcLocal(c.city[city].zone, at);
            const DayStrip::Cell& cell = strip.At(city, i);
            EXPECT_EQ(cell.local.fields.hour, tm.tm_hour) << label;
            EXPECT_EQ(cell.local.fields.minute, tm.tm_min) << label;
            EXPECT_EQ(cell.shade, ExpectedShade(tm, c.city[city].hours)) << label;
            const int top = layout::kDayStripRowTop[city];
            const bool otherDate = LocalDate(tm) != LocalDate(first);
            const Rgb mark = canvas.GetPixel(x, top + layout::kDayStripMarkTop);
            EXPECT_EQ(mark, otherDate ? tm.tm_wday == 0   ? kSundayRed
                                        : tm.tm_wday == 6 ? kSaturdayBlue
                                                          : kBlack
                                      : kWhite)
                << label;
            const bool inEvent =
                c.eventStart < at + kHour && std::max(c.eventEnd, c.eventStart + 1) > at;
            EXPECT_EQ(canvas.GetPixel(x, top + layout::kDayStripEventTop + 1),
                      inEvent ? DayStripPainter::kEventBar : kWhite)
                << label;
        }
    }
    int both = 0;
    // The line at the current moment is drawn over the pixel it falls in.
    const TimeValue nowPixel = c.now >= dayStart ? (c.now - dayStart) / kPixelSeconds : -1;
    for (int p = 0; p < strip.ColumnCount() * layout::kDayStripPitch; ++p) {
        if (p == nowPixel) {
            EXPECT_EQ(canvas.GetPixel(layout::kDayStripColumnsLeft + p, layout::kDayStripBothTop),
                      DayStripPainter::kNowLine);
            continue;
        }
        const TimeValue at = PixelMoment(dayStart, p);
        const int x = layout::kDayStripColumnsLeft + p;
        bool work[2];
        for (int city = 0; city < 2; ++city) {
            const std::string label = "pixel " + std::to_string(p) + ", city " +
                                      std::to_string(city) + ", " + std::to_string(at);
            const DayStrip::Shade shade =
                ExpectedShade(GlibcLocal(c.city[city].zone, at), c.city[city].hours);
            work[city] = shade == DayStrip::Shade::Work;
            const bool gap = p % layout::kDayStripPitch == layout::kDayStripCellWidth;
            EXPECT_EQ(
                canvas.GetPixel(x, layout::kDayStripRowTop[city] + layout::kDayStripShadeTop + 3),
                gap ? kWhite : DayStripPainter::ShadeColor(shade))
                << label;
        }
        EXPECT_EQ(canvas.GetPixel(x, layout::kDayStripBothTop + 1),
                  work[0] && work[1] ? DayStripPainter::kBothAtWork : kWhite)
            << "pixel " << p;
    }
    // The minutes both are at work, by glibc's readings minute by minute.
    for (TimeValue t = dayStart; t < strip.ShownEnd(); t += 60) {
        both +=
            ExpectedShade(GlibcLocal(c.city[0].zone, t), c.city[0].hours) ==
                DayStrip::Shade::Work &&
            ExpectedShade(GlibcLocal(c.city[1].zone, t), c.city[1].hours) == DayStrip::Shade::Work;
    }
    EXPECT_EQ(both, c.bothMinutes);
    // Nothing past the last column.
    const int past = layout::DayStripColumnLeft(strip.ColumnCount()) + 2;
    EXPECT_EQ(canvas.GetPixel(past, layout::kDayStripRowTop[0] + layout::kDayStripShadeTop + 3),
              kWhite);
}

// Runs of a city's hours by glibc, minute by minute over the shown columns: the minutes the
// city works (or both work), a run ending where the state or the city's date changes.
std::vector<DayStrip::Span> GlibcSpans(const StripCase& c, TimeValue from, TimeValue to, int city,
                                       bool both) {
    std::vector<DayStrip::Span> spans;
    bool open = false;
    long openDate = 0;
    for (TimeValue t = from; t < to; t += 60) {
        const std::tm tm = GlibcLocal(c.city[city].zone, t);
        bool in = ExpectedShade(tm, c.city[city].hours) == DayStrip::Shade::Work;
        if (both) {
            in = in && ExpectedShade(GlibcLocal(c.city[1 - city].zone, t),
                                     c.city[1 - city].hours) == DayStrip::Shade::Work;
        }
        const int minute = tm.tm_hour * 60 + tm.tm_min;
        if (in && (!open || LocalDate(tm) != openDate)) {
            const std::int64_t day =
                MakeUtc(tm.tm_year + 1900, tm.tm_mon, tm.tm_mday) / kSecondsPerDay;
            spans.push_back({minute, 0, day, tm.tm_wday});
        }
        if (in) spans.back().to = minute + 1;
        open = in;
        openDate = LocalDate(tm);
    }
    return spans;
}

std::string Describe(const std::vector<DayStrip::Span>& spans) {
    std::string text;
    for (const DayStrip::Span& s : spans) {
        text += std::to_string(s.localDay) + "/" + std::to_string(s.weekday) + " " +
                std::to_string(s.from) + "-" + std::to_string(s.to) + "; ";
    }
    return text;
}

// Each city's working runs and the runs both work, in that city's hours, to the minute, as
// glibc reads the zones; and where the case gives them, the rows as a screen reader says them.
TEST_P(StripPainting, RowsTellEachCitysHoursToTheMinute) {
    const StripCase& c = GetParam();
    for (int city = 0; city < 2; ++city) {
        for (const bool both : {false, true}) {
            const auto expected = GlibcSpans(c, strip.DayStart(), strip.ShownEnd(), city, both);
            const auto got = both ? strip.BothAtWorkSpans(city) : strip.WorkSpans(city);
            EXPECT_EQ(Describe(got), Describe(expected))
                << "city " << city << (both ? ", both at work" : ", at work");
        }
        if (c.rows[city] == nullptr) continue;
        const std::string row = c.rows[city];
        const QString name = QString::fromStdString(row.substr(0, row.find(':')));
        EXPECT_EQ(SpokenDayStripRow(name, strip, city).toStdString(), row);
    }
}

const City kTokyo{"Asia/Tokyo", 9, 0, false, kTokyoEarly};
const City kNewYork{"America/New_York", -5, 1, false, kNewYorkLate};
const City kLondon{"Europe/London"};
const City kKathmandu{"Asia/Kathmandu"};
const City kSydney{"Australia/Sydney"};
const City kApia{"Pacific/Apia"};
// A city on its fixed offsets and the US summer rule (-8 h, +1 h in summer).
const City kMarTesa{"MTS8MTD,M3.2.0,M11.1.0", -8, 1, true};
const City kVeldor{"VEL-9", 9, 0, true};
constexpr int kEveryDay = 0x7f;
const City kKolkata{"Asia/Kolkata"};
const City kLordHowe{"Australia/Lord_Howe"};
const City kLondonDaily{"Europe/London", 0, 0, false, {9 * 60, 17 * 60, kEveryDay}};
const City kStJohnsDaily{"America/St_Johns", 0, 0, false, {9 * 60, 17 * 60, kEveryDay}};
const City kKolkataDaily{"Asia/Kolkata", 0, 0, false, {9 * 60, 17 * 60, kEveryDay}};
const City kLordHoweDaily{"Australia/Lord_Howe", 0, 0, false, {9 * 60, 17 * 60, kEveryDay}};
const City kNewYorkHalfPast{"America/New_York", 0, 0, false, {8 * 60 + 30, 17 * 60}};
const City kNewYorkHalfPastDaily{
    "America/New_York", 0, 0, false, {8 * 60 + 30, 17 * 60, kEveryDay}};
const City kTokyoLong{"Asia/Tokyo", 0, 0, false, {7 * 60, 22 * 60}};
const City kSaoPaulo{"America/Sao_Paulo"};

INSTANTIATE_TEST_SUITE_P(
    DayStrip, StripPainting,
    ::testing::Values(
        // Tokyo's Tuesday morning is New York's Monday evening: one hour both at work.
        StripCase{"TokyoNewYork",
                  {kTokyo, kNewYork},
                  MakeUtc(2026, 6, 14, 1),
                  MakeUtc(2026, 6, 14, 2),
                  kPast,
                  24,
                  60},
        // Kathmandu's columns stand at a quarter to the hour, 4:45 ahead of summer London:
        // both work from London's 9:00 to Kathmandu's 17:00, London's 12:15.
        StripCase{"LondonKathmandu",
                  {kLondon, kKathmandu},
                  MakeUtc(2026, 5, 10, 9),
                  MakeUtc(2026, 5, 10, 10),
                  kPast,
                  24,
                  195},
        // Sydney's clocks go back on 2026-04-05 (25 hours) and forward on 2026-10-04 (23);
        // London's forward on 2026-03-29 and back on 2026-10-25.
        StripCase{"SydneyLongDay",
                  {kSydney, kLondon},
                  MakeUtc(2026, 3, 4, 22),
                  MakeUtc(2026, 3, 4, 23),
                  kPast,
                  25,
                  0},
        StripCase{"SydneyShortDay",
                  {kSydney, kLondon},
                  MakeUtc(2026, 9, 4, 0),
                  MakeUtc(2026, 9, 4, 1),
                  kPast,
                  23,
                  0},
        StripCase{"LondonShortDay",
                  {kLondon, kSydney},
                  MakeUtc(2026, 2, 29, 12),
                  MakeUtc(2026, 2, 29, 13),
                  kPast,
                  23,
                  0},
        StripCase{"LondonLongDay",
                  {kLondon, kSydney},
                  MakeUtc(2026, 9, 25, 8),
                  MakeUtc(2026, 9, 25, 9),
                  kPast,
                  25,
                  0},
        // Apia skipped 2011-12-30: its row runs from Thursday the 29th straight to Saturday.
        StripCase{"ApiaSkippedDay",
                  {kLondon, kApia},
                  MakeUtc(2011, 11, 30, 12),
                  MakeUtc(2011, 11, 30, 13),
                  kPast,
                  24,
                  0},
        StripCase{"ApiaBeforeTheSkip",
                  {kApia, kLondon},
                  MakeUtc(2011, 11, 29, 20),
                  MakeUtc(2011, 11, 29, 21),
                  kPast,
                  24,
                  0},
        // A Saturday: days off in both rows.
        StripCase{"Weekend",
                  {kVeldor, kMarTesa},
                  MakeUtc(2026, 11, 19, 3),
                  MakeUtc(2026, 11, 19, 4),
                  kPast,
                  24,
                  0},
        // The fixed rule's spring-forward day as the first city: 23 hours.
        StripCase{"FixedRuleShortDay",
                  {kMarTesa, kVeldor},
                  MakeUtc(2026, 2, 8, 20),
                  MakeUtc(2026, 2, 8, 21),
                  kPast,
                  23,
                  0},
        // An event from 22:00 to 02:00 London time covers the day's last two columns.
        StripCase{"EventAcrossMidnight",
                  {kLondon, kKathmandu},
                  MakeUtc(2026, 0, 14, 22),
                  MakeUtc(2026, 0, 15, 2),
                  kPast,
                  24,
                  135},
        // Once the event is over, today is shown.
        StripCase{"PastEventShowsToday",
                  {kLondon, kNewYork},
                  MakeUtc(2026, 0, 14, 9),
                  MakeUtc(2026, 0, 14, 10),
                  MakeUtc(2026, 1, 2, 15, 30),
                  24,
                  180},
        // Kolkata is 5:30 ahead of winter London: both at work from 9:00 to 11:30 London.
        StripCase{"LondonKolkata",
                  {kLondon, kKolkata},
                  MakeUtc(2027, 2, 15, 12),
                  MakeUtc(2027, 2, 15, 13),
                  kPast,
                  24,
                  150,
                  {"London: working 9 to 17, both at work 9 to 11:30",
                   "Kolkata: working 9 to 17, both at work 14:30 to 17"}},
        // Summer Lord Howe (+11) is 5:15 ahead of Kathmandu (+5:45).
        StripCase{"LordHoweKathmandu",
                  {kLordHowe, kKathmandu},
                  MakeUtc(2027, 2, 14, 23),
                  MakeUtc(2027, 2, 15, 0),
                  kPast,
                  24,
                  165,
                  {"Lord Howe: working 9 to 17, both at work 14:15 to 17",
                   "Kathmandu: working 9 to 17, both at work 9 to 11:45"}},
        // A working day from 8:30: both at work from New York's 8:30, London's 13:30.
        StripCase{"NewYorkHalfPastEight",
                  {kNewYorkHalfPast, kLondon},
                  MakeUtc(2027, 2, 29, 14),
                  MakeUtc(2027, 2, 29, 15),
                  kPast,
                  24,
                  210,
                  {"New York: working 8:30 to 17, both at work 8:30 to 12",
                   "London: working 9 to 17, both at work 13:30 to 17"}},
        // Tokyo's Tuesday is São Paulo's Monday noon to Tuesday noon: its row names the days.
        StripCase{"TokyoSaoPaulo",
                  {kTokyoLong, kSaoPaulo},
                  MakeUtc(2027, 2, 16, 1),
                  MakeUtc(2027, 2, 16, 2),
                  kPast,
                  24,
                  60,
                  {"Tokyo: working 7 to 22, both at work 21 to 22",
                   "São Paulo: working Monday 12 to 17 and Tuesday 9 to 12, both at work "
                   "Tuesday 9 to 10"}},
        // London's clocks go forward on Sunday 2027-03-28; St John's (-2:30) works that day.
        StripCase{"LondonStJohnsShortDay",
                  {kLondonDaily, kStJohnsDaily},
                  MakeUtc(2027, 2, 28, 11),
                  MakeUtc(2027, 2, 28, 12),
                  kPast,
                  23,
                  270,
                  {"London: working 9 to 17, both at work 12:30 to 17",
                   "St John's: working 9 to 17, both at work 9 to 13:30"}},
        // And back on Sunday 2027-10-31, a week before New York's.
        StripCase{"LondonNewYorkLongDay",
                  {kLondonDaily, kNewYorkHalfPastDaily},
                  MakeUtc(2027, 9, 31, 12),
                  MakeUtc(2027, 9, 31, 13),
                  kPast,
                  25,
                  270,
                  {"London: working 9 to 17, both at work 12:30 to 17",
                   "New York: working 8:30 to 17, both at work 8:30 to 13"}},
        // Lord Howe's clocks go back half an hour at 2:00 on 2027-04-04: a day of 24:30, its
        // columns from then on at half past, the last one past the day's end.
        StripCase{"LordHoweHalfHourBack",
                  {kLordHoweDaily, kKolkataDaily},
                  MakeUtc(2027, 3, 3, 23),
                  MakeUtc(2027, 3, 4, 0),
                  kPast,
                  25,
                  180,
                  {"Lord Howe: working 9 to 17, both at work 14 to 17",
                   "Kolkata: working 9 to 17, both at work 9 to 12"}}),
    [](const auto& info) { return std::string(info.param.name); });

class StripModel : public ::testing::Test {
  protected:
    void UseZone(int city, const char* id) {
        rules[city] = catalog.Find(id);
        ASSERT_NE(rules[city], nullptr) << "tzdata missing?";
        settings.city[city].zone = rules[city].get();
    }

    ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneRules> rules[2];
    ClockSettings settings;
    Planner planner{settings};
    DayStrip strip;
};

// The wheel steps whole local days of the first city: from Apia's Thursday 29 December 2011
// the next day is Saturday the 31st, and back again; the scroll holds over later minutes
// until the event moves to another day.
TEST_F(StripModel, ScrollStepsOverApiasSkippedDate) {
    UseZone(0, "Pacific/Apia");
    UseZone(1, "Europe/London");
    const TimeValue event = MakeUtc(2011, 11, 29, 20);  // Thursday 10:00 in Apia
    planner.SetEvent(event, event + 3600);
    strip.Recompute(settings, planner, kPast);
    const TimeValue thursday = strip.DayStart();
    EXPECT_EQ(LocalDate(GlibcLocal("Pacific/Apia", thursday)), 20111229);
    strip.ScrollDays(settings, 1);
    strip.Recompute(settings, planner, kPast + 60);
    EXPECT_EQ(LocalDate(GlibcLocal("Pacific/Apia", strip.DayStart())), 20111231);
    EXPECT_EQ(strip.DayStart(), thursday + 24 * kHour);  // the 30th never began
    EXPECT_EQ(strip.EventFrom(), -1);
    strip.ScrollDays(settings, -1);
    strip.Recompute(settings, planner, kPast + 120);
    EXPECT_EQ(strip.DayStart(), thursday);
    strip.ScrollDays(settings, -2);
    planner.SetEvent(event + 2 * kHour, event + 3 * kHour);  // the same day: the scroll holds
    strip.Recompute(settings, planner, kPast + 180);
    EXPECT_EQ(LocalDate(GlibcLocal("Pacific/Apia", strip.DayStart())), 20111227);
    planner.SetEvent(event + 24 * kHour, event + 25 * kHour);  // another day: it is shown
    strip.Recompute(settings, planner, kPast + 240);
    EXPECT_EQ(LocalDate(GlibcLocal("Pacific/Apia", strip.DayStart())), 20111231);
}

// A minute tells a change only when something shown moved: the line at the current moment
// moves a pixel every four minutes, and an event moved within the day moves its bar.
TEST_F(StripModel, RecomputeTellsWhatChangedOnTheStrip) {
    const TimeValue dayStart = MakeUtc(2026, 2, 10, 15);  // Veldor's Wednesday 00:00
    const TimeValue now = dayStart + 10 * kHour;          // the line at x + 150 exactly
    planner.SetEvent(now + kHour, now + 2 * kHour);
    EXPECT_TRUE(strip.Recompute(settings, planner, now));
    EXPECT_EQ(strip.DayStart(), dayStart);
    EXPECT_FALSE(strip.Recompute(settings, planner, now + 60));
    EXPECT_FALSE(strip.Recompute(settings, planner, now + 239));
    EXPECT_TRUE(strip.Recompute(settings, planner, now + 240));
    planner.SetEvent(now + 2 * kHour, now + 3 * kHour);
    EXPECT_TRUE(strip.Recompute(settings, planner, now + 241));
    EXPECT_FALSE(strip.Recompute(settings, planner, now + 242));
    settings.city[1].workingHours.endMinute = 18 * 60;  // Mar Tesa's 17:00 is in the day
    EXPECT_TRUE(strip.Recompute(settings, planner, now + 243));
}

// One occurrence of a test calendar, in seconds from the shown day's start.
struct Occurrence {
    TimeValue from;
    TimeValue to;
    const char* summary = "";
};

struct ShownCase {
    std::size_t index;  // in the list given
    TimeValue from;     // seconds from the day's start, as clipped
    TimeValue to;
    int lane;
    int lanes;
};

struct EventsCase {
    const char* name;
    TimeValue dayStart;  // London's local day, UTC
    int columns;         // its length in hours
    std::vector<Occurrence> events;
    std::vector<ShownCase> shown;
};

void PrintTo(const EventsCase& c, std::ostream* os) {
    *os << c.name;
}

const TimeValue kJuneDay = MakeUtc(2026, 5, 9, 23);   // Wednesday 10 June, BST
const TimeValue kShortDay = MakeUtc(2026, 2, 29, 0);  // 29 March: the clocks go forward
const TimeValue kLongDay = MakeUtc(2026, 9, 24, 23);  // 25 October: the clocks go back
constexpr TimeValue kHalfHour = kHour / 2;

class StripEvents : public ::testing::TestWithParam<EventsCase> {
  protected:
    void SetUp() override {
        rules[0] = catalog.Find("Europe/London");
        rules[1] = catalog.Find("Asia/Tokyo");
        ASSERT_TRUE(rules[0] && rules[1]) << "tzdata missing?";
        settings.city[0].zone = rules[0].get();
        settings.city[1].zone = rules[1].get();
    }

    ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneRules> rules[2];
    ClockSettings settings;
    Planner planner{settings};
    DayStrip strip;
};

// Which occurrences the strip shows on its day and where: those that overlap the day, clipped
// to the shown columns, on days of 24, 23 and 25 hours, over midnight, of no length; the
// planner's own event left to its own bar; and the lanes of those that overlap or meet.
TEST_P(StripEvents, ShowsTheOccurrencesOfItsDay) {
    const EventsCase& c = GetParam();
    const TimeValue planned = c.dayStart + 12 * kHour;
    planner.SetEvent(planned, planned + kHalfHour);
    planner.SetSummary("Planned");
    std::vector<CalendarOccurrence> list;
    for (const Occurrence& o : c.events) {
        list.push_back(
            {c.dayStart + o.from, c.dayStart + o.to, o.summary, "", c.dayStart + o.from});
    }
    strip.SetCalendarEvents(list);
    strip.Recompute(settings, planner, kPast);
    ASSERT_EQ(strip.DayStart(), c.dayStart);
    ASSERT_EQ(strip.ColumnCount(), c.columns);
    ASSERT_EQ(strip.ShownEvents().size(), c.shown.size());
    for (std::size_t k = 0; k < c.shown.size(); ++k) {
        const DayStrip::ShownEvent& got = strip.ShownEvents()[k];
        const ShownCase& want = c.shown[k];
        EXPECT_EQ(got.index, want.index) << k;
        EXPECT_EQ(got.from - c.dayStart, want.from) << k;
        EXPECT_EQ(got.to - c.dayStart, want.to) << k;
        EXPECT_EQ(got.lane, want.lane) << k;
        EXPECT_EQ(got.lanes, want.lanes) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DayStrip, StripEvents,
    ::testing::Values(
        EventsCase{"NoneFollowed", kJuneDay, 24, {}, {}},
        // Ending at the day's start or starting at its end is another day's.
        EventsCase{"OnlyThoseOnTheDay",
                   kJuneDay,
                   24,
                   {{-2 * kHour, 0},
                    {-kHour, kHour},
                    {3 * kHour, 4 * kHour},
                    {23 * kHour + kHalfHour, 25 * kHour},
                    {24 * kHour, 25 * kHour}},
                   {{1, 0, kHour, 0, 1},
                    {2, 3 * kHour, 4 * kHour, 0, 1},
                    {3, 23 * kHour + kHalfHour, 24 * kHour, 0, 1}}},
        EventsCase{"AcrossMidnight",
                   kJuneDay,
                   24,
                   {{22 * kHour, 26 * kHour}},
                   {{0, 22 * kHour, 24 * kHour, 0, 1}}},
        // 23 hours: the 24th hour from the start is the next day's first.
        EventsCase{"ShortDay",
                   kShortDay,
                   23,
                   {{21 * kHour + kHalfHour, 22 * kHour + kHalfHour},
                    {22 * kHour + kHalfHour, 23 * kHour + kHalfHour},
                    {23 * kHour, 24 * kHour}},
                   {{0, 21 * kHour + kHalfHour, 22 * kHour + kHalfHour, 0, 2},
                    {1, 22 * kHour + kHalfHour, 23 * kHour, 1, 2}}},
        EventsCase{"LongDay",
                   kLongDay,
                   25,
                   {{24 * kHour, 25 * kHour}, {25 * kHour, 26 * kHour}},
                   {{0, 24 * kHour, 25 * kHour, 0, 1}}},
        EventsCase{"NoLength",
                   kJuneDay,
                   24,
                   {{5 * kHour, 5 * kHour}},
                   {{0, 5 * kHour, 5 * kHour + 1, 0, 1}}},
        // A group takes as many lanes as it needs at once; meeting end to start needs two.
        EventsCase{"OverlapsTakeLanes",
                   kJuneDay,
                   24,
                   {{9 * kHour, 11 * kHour},
                    {10 * kHour, 12 * kHour},
                    {11 * kHour, 12 * kHour},
                    {14 * kHour, 15 * kHour},
                    {16 * kHour, 17 * kHour},
                    {17 * kHour, 18 * kHour}},
                   {{0, 9 * kHour, 11 * kHour, 0, 3},
                    {1, 10 * kHour, 12 * kHour, 1, 3},
                    {2, 11 * kHour, 12 * kHour, 2, 3},
                    {3, 14 * kHour, 15 * kHour, 0, 1},
                    {4, 16 * kHour, 17 * kHour, 0, 2},
                    {5, 17 * kHour, 18 * kHour, 1, 2}}},
        EventsCase{"PlannersOwnLeftOut",
                   kJuneDay,
                   24,
                   {{12 * kHour, 12 * kHour + kHalfHour, "Planned"},
                    {12 * kHour, 12 * kHour + kHalfHour, "Other"}},
                   {{1, 12 * kHour, 12 * kHour + kHalfHour, 0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A calendar's occurrence of a single event.
CalendarOccurrence Single(TimeValue start, TimeValue end, const char* summary = "") {
    return {start, end, summary, "", start};
}

// A band's pixels, to compare two pictures.
std::vector<Rgb> BandPixels(const DrawingSurface& canvas) {
    std::vector<Rgb> pixels;
    const CanvasRect& band = layout::kDayStripBand;
    for (int y = band.top; y < band.Bottom(); ++y) {
        for (int x = band.left; x < band.Right(); ++x) pixels.push_back(canvas.GetPixel(x, y));
    }
    return pixels;
}

// The bars lie over the top of both rows' shades, each over the pixels of its moments, in
// its lane; events of other days leave the picture exactly as without any, and change
// nothing the strip tells.
TEST_F(StripModel, CalendarEventsArePaintedInTheirLanes) {
    const TimeValue dayStart = MakeUtc(2026, 2, 10, 15);  // Veldor's Wednesday 00:00
    planner.SetEvent(dayStart + 20 * kHour, dayStart + 21 * kHour);
    DayStripPainter painter;
    DrawingSurface canvas;
    ASSERT_TRUE(strip.Recompute(settings, planner, kPast));
    painter.Paint(canvas, strip, settings);
    const std::vector<Rgb> without = BandPixels(canvas);

    strip.SetCalendarEvents({Single(dayStart - 5 * kHour, dayStart - kHour)});
    EXPECT_FALSE(strip.Recompute(settings, planner, kPast));
    painter.Paint(canvas, strip, settings);
    EXPECT_TRUE(BandPixels(canvas) == without);

    strip.SetCalendarEvents({Single(dayStart + 2 * kHour, dayStart + 4 * kHour),
                             Single(dayStart + 3 * kHour, dayStart + 5 * kHour),
                             Single(dayStart + 9 * kHour, dayStart + 10 * kHour)});
    EXPECT_TRUE(strip.Recompute(settings, planner, kPast));
    EXPECT_FALSE(strip.Recompute(settings, planner, kPast + 60));
    painter.Paint(canvas, strip, settings);
    const auto at = [&](int pixel, int city, int row) {
        return canvas.GetPixel(layout::kDayStripColumnsLeft + pixel,
                               layout::kDayStripRowTop[city] + layout::kDayStripShadeTop + row) ==
               DayStripPainter::kCalendarEvent;
    };
    for (int city = 0; city < 2; ++city) {
        // 9:00 to 10:00 alone: pixels 135 to 149, three rows high.
        for (int p = 135; p < 150; ++p) {
            EXPECT_TRUE(at(p, city, 0) && at(p, city, 1) && at(p, city, 2)) << p;
            EXPECT_FALSE(at(p, city, 3)) << p;
        }
        EXPECT_FALSE(at(134, city, 0));
        EXPECT_FALSE(at(150, city, 0));
        // 2:00 to 4:00 and 3:00 to 5:00: two lanes of two rows, the shade between them.
        const int both = 52, firstOnly = 37, secondOnly = 67;
        EXPECT_TRUE(at(both, city, 0) && at(both, city, 1) && at(both, city, 3) &&
                    at(both, city, 4));
        EXPECT_FALSE(at(both, city, 2));
        EXPECT_TRUE(at(firstOnly, city, 0));
        EXPECT_FALSE(at(firstOnly, city, 3));
        EXPECT_FALSE(at(secondOnly, city, 0));
        EXPECT_TRUE(at(secondOnly, city, 3));
    }
    // Nowhere else: 15 x 3 + 30 x 2 + 30 x 2 pixels in each row.
    const std::vector<Rgb> with = BandPixels(canvas);
    EXPECT_EQ(std::count(with.begin(), with.end(), DayStripPainter::kCalendarEvent), 2 * 165);
}

// The calendar's events in words, in order, each in both cities, a moment naming its weekday
// where its date is not the one before it; a summary made one line.
TEST_F(StripModel, CalendarEventsAreSpokenInBothCities) {
    const TimeValue dayStart = MakeUtc(2026, 2, 10, 15);  // Veldor's Wednesday 00:00
    planner.SetEvent(dayStart + 20 * kHour, dayStart + 21 * kHour);
    const QString names[2] = {QStringLiteral("Veldor"), QStringLiteral("Mar Tesa")};
    strip.Recompute(settings, planner, kPast);
    EXPECT_EQ(SpokenDayStripEvents(names, settings, strip), QString());
    strip.SetCalendarEvents({Single(dayStart + 9 * kHour, dayStart + 10 * kHour, "Weekly review"),
                             Single(dayStart + 23 * kHour, dayStart + 25 * kHour, ""),
                             Single(dayStart + 30 * kHour, dayStart + 31 * kHour, "Tomorrow")});
    strip.Recompute(settings, planner, kPast);
    // Mar Tesa is on summer time (UTC-7) from 8 March.
    EXPECT_EQ(SpokenDayStripEvents(names, settings, strip).toStdString(),
              "Weekly review: Veldor from 9:00 to 10:00, Mar Tesa from Tuesday 17:00 to 18:00; "
              "untitled event: Veldor from 23:00 to Thursday 1:00, Mar Tesa from 7:00 to 9:00");
    strip.SetCalendarEvents(
        {Single(dayStart + 9 * kHour, dayStart + 9 * kHour, "Two\nlines\t here")});
    strip.Recompute(settings, planner, kPast);
    EXPECT_EQ(SpokenDayStripEvents(names, settings, strip).toStdString(),
              "Two lines here: Veldor from 9:00 to 9:00, Mar Tesa from Tuesday 17:00 to 17:00");
}

}  // namespace
