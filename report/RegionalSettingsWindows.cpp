#include "RegionalSettings.h"

#include <cstdio>
#include <iterator>
#include <string_view>

#include <windows.h>

namespace kzx {

namespace {

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
  return result;
}

// The Windows name of a locale given as on POSIX: "ru_RU.UTF-8" is "ru-RU".
// "C" and "POSIX" are the invariant locale, as is any name Windows does not
// know.
std::wstring WindowsLocaleName(const std::string& name) {
  std::wstring windows;
  for (const char c : name.substr(0, name.find_first_of(".@"))) {
    windows += c == '_' ? L'-' : static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  if (windows == L"C" || windows == L"POSIX" || !IsValidLocaleName(windows.c_str())) return LOCALE_NAME_INVARIANT;
  return windows;
}

std::wstring LocaleText(const wchar_t* locale, LCTYPE what) {
  wchar_t buffer[128];
  const int length = GetLocaleInfoEx(locale, what, buffer, static_cast<int>(std::size(buffer)));
  if (length <= 1) return {};
  return std::wstring(buffer, static_cast<std::size_t>(length - 1));
}

// Seconds since 1601-01-01 (the FILETIME epoch) at 1970-01-01.
constexpr long long UnixEpochInFileTimeSeconds = 11644473600LL;

SYSTEMTIME SystemTimeAt(std::time_t t) {
  const unsigned long long ticks = static_cast<unsigned long long>(t + UnixEpochInFileTimeSeconds) * 10000000ULL;
  FILETIME file;
  file.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFULL);
  file.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  SYSTEMTIME system{};
  FileTimeToSystemTime(&file, &system);
  return system;
}

long long SecondsOf(const SYSTEMTIME& system) {
  FILETIME file;
  if (!SystemTimeToFileTime(&system, &file)) return 0;
  const unsigned long long ticks =
      static_cast<unsigned long long>(file.dwHighDateTime) << 32 | static_cast<unsigned long long>(file.dwLowDateTime);
  return static_cast<long long>(ticks / 10000000ULL);
}

}  // namespace

// The locale's conventions are read once, through its Windows name; the
// "user default" name follows the user's regional settings, including any
// change made to a format there.
struct RegionalSettings::Locale {
  // The name to ask Windows with: null for the user's own settings.
  const wchar_t* Id() const { return UserDefault ? LOCALE_NAME_USER_DEFAULT : Name.c_str(); }

  bool UserDefault = false;
  std::wstring Name;
  std::string DecimalSeparator;
  std::string DateFormat;
  char TimeSeparator = ':';
};

RegionalSettings::RegionalSettings(const std::string& name) : locale_(std::make_unique<Locale>()) {
  locale_->UserDefault = name.empty();
  if (!name.empty()) locale_->Name = WindowsLocaleName(name);
  const wchar_t* locale = locale_->Id();
  locale_->DecimalSeparator = Utf8(LocaleText(locale, LOCALE_SDECIMAL));
  if (locale_->DecimalSeparator.empty()) locale_->DecimalSeparator = ".";
  locale_->DateFormat = Utf8(LocaleText(locale, LOCALE_SSHORTDATE));
  const std::wstring separator = LocaleText(locale, LOCALE_STIME);
  const bool digit = !separator.empty() && separator[0] >= L'0' && separator[0] <= L'9';
  if (separator.size() == 1 && separator[0] > L' ' && separator[0] < 0x80 && !digit) {
    locale_->TimeSeparator = static_cast<char>(separator[0]);
  }
}

RegionalSettings::~RegionalSettings() = default;

// The C library formats with a decimal point whatever the user's settings
// (the programs keep the "C" locale); the locale's separator takes its place.
std::string RegionalSettings::Number(const char* format, double value) const {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  std::string text;
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(length));
  } else {
    text.assign(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(length));
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, locale_->DecimalSeparator);
  return text;
}

std::string RegionalSettings::ShortDate(const std::tm& local) const {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(local.tm_year + 1900);
  date.wMonth = static_cast<WORD>(local.tm_mon + 1);
  date.wDay = static_cast<WORD>(local.tm_mday);
  date.wDayOfWeek = static_cast<WORD>(local.tm_wday);
  wchar_t buffer[128];
  const int length = GetDateFormatEx(locale_->Id(), DATE_SHORTDATE, &date, nullptr, buffer,
                                     static_cast<int>(std::size(buffer)), nullptr);
  if (length <= 1) {
    char fallback[16];
    std::snprintf(fallback, sizeof fallback, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return fallback;
  }
  return Utf8(std::wstring_view(buffer, static_cast<std::size_t>(length - 1)));
}

const std::string& RegionalSettings::DateFormat() const { return locale_->DateFormat; }

char RegionalSettings::TimeSeparator() const { return locale_->TimeSeparator; }

// The time-zone service's rules for the year of `t` (daylight saving
// included); the offset is the difference between the two clock readings.
std::tm LocalTime(std::time_t t, long* offsetSeconds) {
  const SYSTEMTIME utc = SystemTimeAt(t);
  SYSTEMTIME local = utc;
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) local = utc;
  *offsetSeconds = static_cast<long>(SecondsOf(local) - SecondsOf(utc));
  std::tm fields{};
  fields.tm_year = local.wYear - 1900;
  fields.tm_mon = local.wMonth - 1;
  fields.tm_mday = local.wDay;
  fields.tm_wday = local.wDayOfWeek;
  fields.tm_hour = local.wHour;
  fields.tm_min = local.wMinute;
  fields.tm_sec = local.wSecond;
  return fields;
}

}  // namespace kzx
