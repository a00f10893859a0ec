#include "ReportFormatter.h"

#include <langinfo.h>

#include <cctype>
#include <cstdio>
#include <new>

namespace kzx {

namespace {

// Puts a locale in force for the calling thread only and restores the
// thread's previous choice when it goes out of scope.
class ScopedThreadLocale {
 public:
  explicit ScopedThreadLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~ScopedThreadLocale() { uselocale(previous_); }
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

 private:
  locale_t previous_;
};

locale_t OpenLocale(const std::string& name) {
  locale_t l = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (l == nullptr) l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (l == nullptr) throw std::bad_alloc();
  return l;
}

// The character that follows the hour in the locale's own time format, found
// by formatting a sample time; ':' when the format shows none.
char FindTimeSeparator(locale_t locale) {
  std::tm sample{};
  sample.tm_hour = 13;
  sample.tm_min = 24;
  sample.tm_sec = 56;
  char buffer[128];
  const std::size_t length = strftime_l(buffer, sizeof buffer, nl_langinfo_l(T_FMT, locale), &sample, locale);
  std::size_t at = 0;
  while (at < length && !std::isdigit(static_cast<unsigned char>(buffer[at]))) ++at;
  while (at < length && std::isdigit(static_cast<unsigned char>(buffer[at]))) ++at;
  if (at < length && std::isdigit(static_cast<unsigned char>(buffer[at])) == 0 &&
      std::isspace(static_cast<unsigned char>(buffer[at])) == 0 && static_cast<unsigned char>(buffer[at]) < 0x80) {
    return buffer[at];
  }
  return ':';
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

ReportFormatter::ReportFormatter(const ReportFormat& format)
    : locale_(OpenLocale(format.LocaleName)),
      now_(format.Now ? format.Now : [] { return std::time(nullptr); }),
      dateFormat_(nl_langinfo_l(D_FMT, locale_)),
      timeSeparator_(FindTimeSeparator(locale_)) {}

ReportFormatter::~ReportFormatter() { freelocale(locale_); }

std::string ReportFormatter::Number(const char* format, double value) const {
  const ScopedThreadLocale inForce(locale_);
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
  std::string wide(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(wide.data(), wide.size(), format, value);
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

std::string ReportFormatter::DateTime(std::uint32_t unixSeconds) const {
  tzset();
  const std::tm local = LocalTime(static_cast<std::time_t>(unixSeconds));
  char date[128];
  const std::size_t length = strftime_l(date, sizeof date, dateFormat_.c_str(), &local, locale_);
  char time[16];
  std::snprintf(time, sizeof time, " %02d%c%02d", local.tm_hour, timeSeparator_, local.tm_min);
  return std::string(date, length) + time;
}

std::string ReportFormatter::TimeZone() const {
  tzset();
  const long offset = LocalTime(now_()).tm_gmtoff;
  if (offset == 0) return "GMT";
  const long magnitude = offset < 0 ? -offset : offset;
  const int hours = static_cast<int>(magnitude / 3600);
  const int minutes = static_cast<int>(magnitude % 3600 / 60);
  const char* sign = offset < 0 ? "-" : "+";
  char text[32];
  if (minutes == 0) {
    std::snprintf(text, sizeof text, "GMT%s%.2d", sign, hours);
  } else {
    std::snprintf(text, sizeof text, "GMT%s%.2d:%.2d", sign, hours, minutes);
  }
  return text;
}

}  // namespace kzx
