/*
 * Formats report values through a RegionalSettings built from the format's locale name. Dates use
 * the system's local time. The time zone is the one in force at the moment now_ returns, which is
 * the current time unless a clock is supplied.
 */
#include "ReportFormatter.h"

#include <cstdio>

#include "RegionalSettings.h"

namespace kzx {

ReportFormatter::ReportFormatter(const ReportFormat& format)
    : settings_(std::make_unique<RegionalSettings>(format.LocaleName)),
      now_(format.Now ? format.Now : [] { return std::time(nullptr); }) {}

ReportFormatter::~ReportFormatter() = default;

std::string ReportFormatter::Number(const char* format, double value) const {
  return settings_->Number(format, value);
}

std::string ReportFormatter::DateTime(std::uint32_t unixSeconds) const {
  long offset = 0;
  const std::tm local = LocalTime(static_cast<std::time_t>(unixSeconds), &offset);
  char time[16];
  // Only hour and minute, two digits each, after a leading space; 9:05 with ':' gives " 09:05"
  // after the short date.
  std::snprintf(time, sizeof time, " %02d%c%02d", local.tm_hour, settings_->TimeSeparator(), local.tm_min);
  return settings_->ShortDate(local) + time;
}

std::string ReportFormatter::TimeZone() const {
  long offset = 0;
  // This is the offset at now, not at the readings, so it can differ from theirs across a
  // daylight-saving change.
  LocalTime(now_(), &offset);
  if (offset == 0) return "GMT";
  const long magnitude = offset < 0 ? -offset : offset;
  const int hours = static_cast<int>(magnitude / 3600);
  // The magnitude splits into hours and leftover minutes: -16200 gives 4 and 30, so "GMT-04:30",
  // while 7200 gives "GMT+02".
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

const std::string& ReportFormatter::DateFormat() const { return settings_->DateFormat(); }

char ReportFormatter::TimeSeparator() const { return settings_->TimeSeparator(); }

}  // namespace kzx
