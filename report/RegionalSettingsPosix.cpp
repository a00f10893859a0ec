/*
 * Opens one locale_t per object and reads the locale's date format and time separator from it at
 * construction. Number puts that locale in force for the calling thread only while snprintf runs,
 * and ShortDate passes it to strftime_l, so the process-wide locale is never changed. LocalTime
 * applies the current TZ before each conversion.
 */
#include "RegionalSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdio>
#include <new>

namespace kzx {

namespace {

// Puts a locale in force for the calling thread only and restores the
// thread's previous choice when it goes out of scope.
class ScopedThreadLocale {
 public:
  // uselocale returns the thread's previous locale, which the destructor puts back.
  explicit ScopedThreadLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~ScopedThreadLocale() { uselocale(previous_); }
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

 private:
  locale_t previous_;
};

locale_t OpenLocale(const std::string& name) {
  locale_t l = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  // An unknown name falls back to the C locale; construction fails with bad_alloc only when even
  // that cannot be created.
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
  // With the format "%H:%M:%S" the text is "13:24:56": the first loop stops at '1', the second
  // skips "13", and at points at ':', which is returned.
  std::size_t at = 0;
  while (at < length && !std::isdigit(static_cast<unsigned char>(buffer[at]))) ++at;
  while (at < length && std::isdigit(static_cast<unsigned char>(buffer[at]))) ++at;
  // A digit, a space or a non-ASCII byte there (a multibyte separator, or "13 h") yields ':'. So
  // does empty output, since length is then 0.
  if (at < length && std::isdigit(static_cast<unsigned char>(buffer[at])) == 0 &&
      std::isspace(static_cast<unsigned char>(buffer[at])) == 0 && static_cast<unsigned char>(buffer[at]) < 0x80) {
    return buffer[at];
  }
  return ':';
}

}  // namespace

struct RegionalSettings::Locale {
  explicit Locale(const std::string& name)
      : Handle(OpenLocale(name)), DateFormat(nl_langinfo_l(D_FMT, Handle)), TimeSeparator(FindTimeSeparator(Handle)) {}
  // The handle is owned here and freed once; copying is deleted so it cannot be freed twice.
  ~Locale() { freelocale(Handle); }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

  locale_t Handle;
  std::string DateFormat;
  char TimeSeparator;
};

RegionalSettings::RegionalSettings(const std::string& name) : locale_(std::make_unique<Locale>(name)) {}

RegionalSettings::~RegionalSettings() = default;

std::string RegionalSettings::Number(const char* format, double value) const {
  const ScopedThreadLocale inForce(locale_->Handle);
  char buffer[64];
  // snprintf returns the full length even when it truncates, so a result longer than 63 bytes is
  // formatted again into a string of exactly that size plus the NUL, which resize then drops.
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
  std::string wide(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(wide.data(), wide.size(), format, value);
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

std::string RegionalSettings::ShortDate(const std::tm& local) const {
  char date[128];
  // strftime_l returns 0 when the result does not fit in 128 bytes, which gives an empty string.
  const std::size_t length = strftime_l(date, sizeof date, locale_->DateFormat.c_str(), &local, locale_->Handle);
  return std::string(date, length);
}

const std::string& RegionalSettings::DateFormat() const { return locale_->DateFormat; }

char RegionalSettings::TimeSeparator() const { return locale_->TimeSeparator; }

std::tm LocalTime(std::time_t t, long* offsetSeconds) {
  // localtime_r need not read TZ itself, so tzset makes a changed TZ take effect first.
  tzset();
  std::tm local{};
  localtime_r(&t, &local);
  *offsetSeconds = local.tm_gmtoff;
  return local;
}

}  // namespace kzx
