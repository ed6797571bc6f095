/*
 * Formats, parses and shifts calendar times without regard to time zones. Arithmetic goes through
 * a count of seconds since 1970-01-01, which addSeconds splits back into fields. Formatting and
 * parsing share one token table, so a pattern means the same in both directions. Only parsing
 * checks that a date exists; the arithmetic takes its fields as given.
 */
#include "platform/time/DateTime.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Days from 1970-01-01 to the given civil date and back, valid for any year
// (Howard Hinnant's algorithms). Independent of time zones, unlike mktime.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last.
  year -= month <= 2;
  // Rounds down where plain division would round towards zero: year -1 belongs to era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // With March as month 0, the formula gives the days before each month: 0 for March, 31 for
  // April.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, DateTime& out) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days so that 365 divides evenly into years. Day 1460 of an era, a 29
  // February, becomes 1459 and stays in year 3.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  out.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

std::int64_t secondsSinceEpoch(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400 + std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 +
         t.second;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; isValid checks it before calling here.
int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool isValid(const DateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// The pattern tokens: their text, width and the field they fill.
struct Token {
  std::string_view text;
  int DateTime::*field;
};
// Case tells tokens apart: MM is the month, mm the minute.
constexpr std::array<Token, 6> kTokens = {{{"yyyy", &DateTime::year},
                                           {"MM", &DateTime::month},
                                           {"dd", &DateTime::day},
                                           {"HH", &DateTime::hour},
                                           {"mm", &DateTime::minute},
                                           {"ss", &DateTime::second}}};

const Token* tokenAt(std::string_view pattern) {
  for (const Token& token : kTokens) {
    if (pattern.starts_with(token.text)) return &token;
  }
  return nullptr;
}

// Can't overflow with the token widths used here, four digits at most.
std::optional<int> readDigits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string formatPattern(const DateTime& time, std::string_view pattern) {
  std::string out;
  while (!pattern.empty()) {
    if (const Token* token = tokenAt(pattern)) {
      std::string digits = std::to_string(time.*(token->field));
      // Pads with zeros to the token's width but never cuts: minute 7 gives "07", year 12345 stays
      // "12345".
      out += std::string(token->text.size() > digits.size() ? token->text.size() - digits.size() : 0, '0') + digits;
      pattern.remove_prefix(token->text.size());
    } else {
      out += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return out;
}

std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern) {
  // Fields the pattern doesn't mention keep their defaults, so "HH:mm" yields a time on
  // 1970-01-01.
  DateTime time;
  while (!pattern.empty()) {
    const Token* token = tokenAt(pattern);
    const std::size_t width = token ? token->text.size() : 1;
    if (text.size() < width) return std::nullopt;
    if (token) {
      const auto value = readDigits(text.substr(0, width));
      if (!value) return std::nullopt;
      time.*(token->field) = *value;
    } else if (text.front() != pattern.front()) {
      return std::nullopt;
    }
    text.remove_prefix(width);
    pattern.remove_prefix(width);
  }
  // The date is checked last because a day can precede its month and year in the text: 29/02 is
  // only possible once the year is known.
  if (!text.empty() || !isValid(time)) return std::nullopt;
  return time;
}

std::string formatDefault(const DateTime& time) { return formatPattern(time, kDefaultDatePattern); }

std::optional<DateTime> parseDefault(std::string_view text) { return parseExact(text, kDefaultDatePattern); }

double hoursBetween(const DateTime& from, const DateTime& to) {
  return static_cast<double>(secondsSinceEpoch(to) - secondsSinceEpoch(from)) / 3600.0;
}

DateTime addSeconds(const DateTime& time, double seconds) {
  // floor also rounds negative amounts down: adding -0.5 to 12:00:00 gives 11:59:59.
  const std::int64_t total = secondsSinceEpoch(time) + static_cast<std::int64_t>(std::floor(seconds));
  // Rounds down so the rest is never negative: a total of -1 is day -1 with 86399 seconds left,
  // 1969-12-31 23:59:59.
  const std::int64_t days = (total >= 0 ? total : total - 86399) / 86400;
  const std::int64_t rest = total - days * 86400;
  DateTime out;
  civilFromDays(days, out);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest % 3600 / 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

}  // namespace platform
