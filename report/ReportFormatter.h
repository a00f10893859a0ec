#pragma once
// Locale- and time-zone-dependent formatting of the report's numbers, dates
// and time-zone text. The locale is chosen explicitly and applied only to the
// calling thread for the length of one conversion; the process-wide locale is
// never changed. Results are UTF-8; the section composers convert them.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace kzx {

class RegionalSettings;

// What the report's formatting depends on besides the run itself.
struct ReportFormat {
  // Locale of the decimal separator, the short date format and the time
  // separator ("ru_RU.UTF-8"). Empty: the user's own, taken from
  // LC_ALL / LC_* / LANG, or from the user's regional settings on Windows.
  std::string LocaleName;
  // The moment whose offset from UTC names the local time zone. Empty: the
  // system clock.
  std::function<std::time_t()> Now;
};

class ReportFormatter {
 public:
  // Opens the locale of `format`. A locale the system does not have falls
  // back to "C" (decimal point, month/day/year dates).
  explicit ReportFormatter(const ReportFormat& format = {});
  ~ReportFormatter();
  ReportFormatter(const ReportFormatter&) = delete;
  ReportFormatter& operator=(const ReportFormatter&) = delete;

  // printf-style conversion of `value` by `format`, which holds exactly one
  // floating-point conversion ("%+5.1f", "%+.1f", "%.2f"), with the locale's
  // decimal separator.
  std::string Number(const char* format, double value) const;

  // `unixSeconds` (UTC) in local time by the system's time-zone rules (TZ,
  // or the time-zone settings on Windows):
  // the locale's short date, a blank, the hour 00..23, the locale's time
  // separator and the minutes.
  std::string DateTime(std::uint32_t unixSeconds) const;

  // The local zone at Now(): "GMT" for offset zero, otherwise "GMT", the sign
  // and two-digit hours, and ":" with two-digit minutes when the offset has
  // minutes (GMT+03, GMT-05, GMT+05:30).
  std::string TimeZone() const;

  // The locale's short date format (a strftime pattern, or a date picture on
  // Windows) and time separator.
  const std::string& DateFormat() const;
  char TimeSeparator() const;

 private:
  std::unique_ptr<RegionalSettings> settings_;
  std::function<std::time_t()> now_;
};

}  // namespace kzx
