#pragma once
// The number and date conventions of a locale, and local time by the system's
// time-zone rules, as each system gives them: the C library's locales and TZ
// on POSIX (RegionalSettingsPosix.cpp), the user's regional settings and the
// time-zone service on Windows (RegionalSettingsWindows.cpp).

#include <ctime>
#include <memory>
#include <string>

namespace kzx {

class RegionalSettings {
 public:
  // The conventions of the locale `name` ("ru_RU.UTF-8"); empty: the user's
  // own (LC_ALL / LC_* / LANG on POSIX, the user's regional settings on
  // Windows). A locale the system does not have falls back to "C" (the
  // invariant locale on Windows): decimal point, month/day/year dates.
  explicit RegionalSettings(const std::string& name);
  ~RegionalSettings();
  RegionalSettings(const RegionalSettings&) = delete;
  RegionalSettings& operator=(const RegionalSettings&) = delete;

  // printf-style conversion of `value` by `format`, which holds exactly one
  // floating-point conversion, with the locale's decimal separator (UTF-8).
  std::string Number(const char* format, double value) const;

  // The date of `local` in the locale's short date format (UTF-8).
  std::string ShortDate(const std::tm& local) const;

  // The short date format in the system's own notation: a strftime pattern
  // on POSIX ("%d.%m.%Y"), a date picture on Windows ("dd.MM.yyyy").
  const std::string& DateFormat() const;

  // The locale's time separator; ':' when it is not a single ASCII character.
  char TimeSeparator() const;

 private:
  struct Locale;
  std::unique_ptr<Locale> locale_;
};

// `t` in local time by the system's current time-zone rules, with the
// offset of that local time from UTC in seconds (east positive).
std::tm LocalTime(std::time_t t, long* offsetSeconds);

}  // namespace kzx
