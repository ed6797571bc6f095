/*
 * Covers calendar arithmetic and text conversion on plain date-time values. Formatting and parsing
 * are checked against each other and against fixed strings, so a mistake shared by both directions
 * still shows. Durations, additions and comparisons concentrate on the places where a carry can go
 * wrong: leap days, month and year ends, and negative steps.
 */
#include <gtest/gtest.h>

#include "platform/time/DateTime.h"

namespace platform {
namespace {

TEST(DateTimeTest, DefaultFormReadsBackWhatItWrote) {
  // Year 33 checks that a year with fewer than four digits survives the round trip too.
  const DateTime times[] = {
      {2019, 3, 5, 14, 7, 9}, {2020, 2, 29, 0, 0, 0}, {1999, 12, 31, 23, 59, 59}, {33, 1, 1, 1, 1, 1}};
  for (const DateTime& t : times) EXPECT_EQ(parseDefault(formatDefault(t)), t) << formatDefault(t);
  // The round trip alone would pass with day and month swapped in both directions; this pins the
  // month first.
  EXPECT_EQ(formatDefault({2019, 3, 5, 14, 7, 9}), "03/05/2019 14:07:09");
}

TEST(DateTimeTest, ParsingRejectsAnythingThatIsNotExactlyThePattern) {
  const char* garbage[] = {
      "",
      "garbage",
      "03/05/2019",            // time missing
      "03/05/2019 14:07:09 ",  // trailing space
      "3/05/2019 14:07:09",    // one-digit month
      "03-05-2019 14:07:09",   // wrong separators
      "03/05/2019 14:07:+9",   // sign
      "13/05/2019 14:07:09",   // month 13
      "02/29/2019 14:07:09",   // no leap day in 2019
      "02/29/1900 10:00:00",   // nor in 1900
      "04/31/2019 10:00:00",   // April has 30 days
      "03/05/2019 24:00:00",   // hour 24
      "03/05/2019 14:60:00",
  };
  for (const char* text : garbage) EXPECT_EQ(parseDefault(text), std::nullopt) << '"' << text << '"';
  // 2000 is divisible by 400 and so has a leap day, unlike 1900 in the list above.
  EXPECT_EQ(parseDefault("02/29/2000 10:00:00"), (DateTime{2000, 2, 29, 10, 0, 0}));
}

TEST(DateTimeTest, ParsesTheServerTimePattern) {
  constexpr const char* kServer = "dd.MM.yyyy HH:mm:ss";
  EXPECT_EQ(parseExact("05.03.2019 14:07:09", kServer), (DateTime{2019, 3, 5, 14, 7, 9}));
  EXPECT_EQ(parseExact("29.02.2020 23:59:59", kServer), (DateTime{2020, 2, 29, 23, 59, 59}));
  EXPECT_EQ(parseExact("29.02.2021 23:59:59", kServer), std::nullopt);
  // The digits form a valid date, but the field order and separators differ from the pattern, so
  // nothing is returned.
  EXPECT_EQ(parseExact("2019-03-05 14:07:09", kServer), std::nullopt);
  EXPECT_EQ(formatPattern({2019, 3, 5, 14, 7, 9}, kServer), "05.03.2019 14:07:09");
}

TEST(DateTimeTest, HoursBetweenFollowsTheCalendar) {
  // The result is signed, to minus from, and keeps fractions: 36 seconds before midnight is 36 /
  // 3600 = 0.01 hours.
  const struct {
    DateTime from, to;
    double hours;
  } cases[] = {
      {{2020, 2, 28, 12, 0, 0}, {2020, 3, 1, 12, 0, 0}, 48},      // across a leap day
      {{2019, 2, 28, 12, 0, 0}, {2019, 3, 1, 12, 0, 0}, 24},      // no leap day
      {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, 24},        // century without one
      {{2023, 1, 31, 23, 0, 0}, {2023, 2, 1, 1, 0, 0}, 2},        // month end
      {{2023, 4, 30, 22, 30, 0}, {2023, 5, 1, 0, 0, 0}, 1.5},     // 30-day month end
      {{2023, 12, 31, 23, 59, 24}, {2024, 1, 1, 0, 0, 0}, 0.01},  // year end
      {{2024, 3, 2, 10, 0, 0}, {2024, 3, 1, 10, 0, 0}, -24},      // clock set back
      {{2019, 3, 5, 14, 7, 9}, {2019, 3, 6, 14, 7, 8}, 24 - 1.0 / 3600},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(hoursBetween(c.from, c.to), c.hours) << formatDefault(c.from);
}

TEST(DateTimeTest, AddSecondsCarriesIntoDaysMonthsAndYears) {
  EXPECT_EQ(addSeconds({2020, 2, 28, 23, 59, 59}, 1), (DateTime{2020, 2, 29, 0, 0, 0}));
  EXPECT_EQ(addSeconds({2020, 2, 29, 12, 0, 0}, 86400), (DateTime{2020, 3, 1, 12, 0, 0}));
  // Fractions round down to a whole second: 3600.9 past 23:00:00 is 00:00:00.9, which becomes
  // midnight.
  EXPECT_EQ(addSeconds({2023, 12, 31, 23, 0, 0}, 3600.9), (DateTime{2024, 1, 1, 0, 0, 0}));
  // Rounding down also holds for negative steps: half a second before midnight is 23:59:59.
  // Rounding toward zero would leave the time at midnight.
  EXPECT_EQ(addSeconds({2024, 1, 1, 0, 0, 0}, -0.5), (DateTime{2023, 12, 31, 23, 59, 59}));
  EXPECT_EQ(addSeconds({2024, 3, 1, 0, 0, 0}, -86400), (DateTime{2024, 2, 29, 0, 0, 0}));
  // Starts before 1970 and ends after it, so the day count has to work on both sides of the Unix
  // epoch.
  EXPECT_EQ(addSeconds({1969, 12, 31, 0, 0, 0}, 48 * 3600), (DateTime{1970, 1, 2, 0, 0, 0}));
}

TEST(DateTimeTest, ComparesChronologically) {
  // The later year wins although its month, day and time are all smaller; below, the later day
  // wins over the later hour.
  EXPECT_LT((DateTime{2019, 12, 31, 23, 59, 59}), (DateTime{2020, 1, 1, 0, 0, 0}));
  EXPECT_GT((DateTime{2020, 1, 2, 0, 0, 0}), (DateTime{2020, 1, 1, 23, 0, 0}));
}

}  // namespace
}  // namespace platform
