// dump: reads the attached indicator as the desktop program's job does, up to
// the reads, and prints its three records as one JSON object. Each record
// field appears under its own name with its raw value; times also appear as
// UTC text (suffix "Utc") and thresholds in degrees Celsius (suffix "Celsius").

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "CliCommands.h"
#include "Console.h"
#include "Device.h"
#include "JobOutcome.h"
#include "JobRunner.h"

namespace kzx::cli {

namespace {

// A JSON string. Bytes outside printable ASCII are written as \u00XX, so the
// text stays valid whatever the device holds.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7E) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Wide characters outside printable ASCII become '?', so the result is plain ASCII.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?';
  return out;
}

// 2026-12-14T09:05:00Z
std::string UtcText(std::uint32_t unixSeconds) {
  using namespace std::chrono;
  // Seconds since the Unix epoch in UTC. Flooring to whole days gives that day's midnight, and the
  // rest is the time of day, e.g. 90065 is one day plus 3665 s, so the time part is 01:01:05.
  const sys_seconds t{seconds{unixSeconds}};
  const sys_days day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{t - day};
  char text[32];
  // A 32-bit count of seconds stays within four-digit years, so the text always fits the 32-byte
  // buffer.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// Two uppercase hex digits per byte with no separator, then quoted, e.g. the bytes 0x0A 0xFF give
// "0AFF".
template <std::size_t N>
std::string Hex(const std::array<std::uint8_t, N>& bytes) {
  std::string out;
  char pair[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    out += pair;
  }
  return Quote(out);
}

// Writes two members per time: the raw number under its name, and the UTC text under the name plus
// "Utc". The caller adds the separating comma.
std::string TimeFields(const char* name, std::uint32_t value) {
  return "\"" + std::string(name) + "\": " + std::to_string(value) + ", \"" + name + "Utc\": " + Quote(UtcText(value));
}

std::string InfoJson(const DeviceInfo& info) {
  const auto serial = info.SerialNumber();
  std::string out = "{\n";
  out += "    \"SerialNumber\": " + Quote(std::string(serial.begin(), serial.end())) + ",\n";
  out += "    " + TimeFields("ReferenceTime", info.ReferenceTime()) + ",\n";
  out += "    \"RunNumber\": " + std::to_string(info.RunNumber()) + ",\n";
  out += "    " + TimeFields("FirstReadingTime", info.FirstReadingTime()) + ",\n";
  out += "    " + TimeFields("LastReadingTime", info.LastReadingTime()) + ",\n";
  out += "    \"HardwareVersion\": " + std::to_string(info.HardwareVersion()) + ",\n";
  out += "    \"RunState\": " + std::to_string(info.RunState()) + ",\n";
  out += "    " + TimeFields("ViolationTime", info.ViolationTime()) + ",\n";
  // The last member has no comma, and the closing brace is indented so that it sits inside the
  // top-level object.
  out += "    \"Bytes\": " + Hex(info.Bytes) + "\n  }";
  return out;
}

std::string SettingsJson(const DeviceSettings& settings) {
  std::string out = "{\n";
  out += "    \"ZoneCount\": " + std::to_string(settings.ZoneCount()) + ",\n";
  out += "    \"NormalZone\": " + std::to_string(settings.NormalZone()) + ",\n";
  out += "    \"LoggingInterval\": " + std::to_string(settings.LoggingInterval()) + ",\n";
  out += "    \"StartDelay\": " + std::to_string(settings.StartDelay()) + ",\n";
  out += "    \"Zones\": [\n";
  // Every one of the MaxZones slots is written, whatever ZoneCount says.
  for (std::size_t z = 0; z < DeviceSettings::MaxZones; ++z) {
    const ZoneSetting zone = settings.Zone(z);
    char celsius[32];
    // The threshold counts 1/256 degrees: 6464 prints as 25.25 and 6400 as 25, since %g drops
    // trailing zeros.
    std::snprintf(celsius, sizeof celsius, "%.11g", zone.Threshold / 256.0);
    // AllowedUnlimited is true only when AllowedMinutes equals ZoneSetting::Unlimited, and every
    // entry but the last ends with a comma.
    out += "      {\"Zone\": " + std::to_string(z) + ", \"Threshold\": " + std::to_string(zone.Threshold) +
           ", \"ThresholdCelsius\": " + celsius + ", \"CounterType\": " + std::to_string(zone.CounterType) +
           ", \"MaxEntries\": " + std::to_string(zone.MaxEntries) +
           ", \"AllowedMinutes\": " + std::to_string(zone.AllowedMinutes) +
           ", \"AllowedUnlimited\": " + (zone.AllowedMinutes == ZoneSetting::Unlimited ? "true" : "false") + "}" +
           (z + 1 < DeviceSettings::MaxZones ? ",\n" : "\n");
  }
  out += "    ],\n";
  out += "    \"Bytes\": " + Hex(settings.Bytes) + "\n  }";
  return out;
}

std::string CountersJson(const ZoneCounters& counters) {
  std::string out = "{\n    \"Zones\": [\n";
  for (std::size_t z = 0; z < ZoneCounters::MaxZones; ++z) {
    const ZoneCounter zone = counters.Zone(z);
    out += "      {\"Zone\": " + std::to_string(z) + ", \"TotalMinutes\": " + std::to_string(zone.TotalMinutes) +
           ", \"CurrentStayMinutes\": " + std::to_string(zone.CurrentStayMinutes) +
           ", \"LongestStayMinutes\": " + std::to_string(zone.LongestStayMinutes) +
           ", \"Entries\": " + std::to_string(zone.Entries) + "}" + (z + 1 < ZoneCounters::MaxZones ? ",\n" : "\n");
  }
  out += "    ],\n";
  out += "    \"Bytes\": " + Hex(counters.Bytes) + "\n  }";
  return out;
}

}  // namespace

int RunDump(const std::vector<std::string>& args) {
  if (!args.empty()) {
    WriteText(stderr, "kelvarion-zx-cli: dump takes no arguments\n");
    return ExitUsage;
  }
  std::unique_ptr<TDevice> device;
  // Reads the attached indicator into device; only the ReportComposed outcome lets the dump go on.
  const JobOutcome outcome = ReadIndicator(device);
  if (outcome != JobOutcome::ReportComposed) {
    WriteText(stderr, OutcomeMessage(outcome) + "\n");
    // The outcome's value is the exit code, and its message goes to stderr.
    return static_cast<int>(outcome);
  }
  std::string json = "{\n";
  // The USB serial number is wide text, narrowed to ASCII before it is quoted.
  json += "  \"UsbSerialNumber\": " + Quote(Narrow(device->UsbSerialNumber())) + ",\n";
  json += "  \"Info\": " + InfoJson(*device->Info()) + ",\n";
  json += "  \"Settings\": " + SettingsJson(device->Settings()) + ",\n";
  json += "  \"Counters\": " + CountersJson(*device->Counters()) + "\n}\n";
  // Written in one call, after every record has been formatted, so a failure partway leaves no
  // partial JSON on stdout.
  WriteText(stdout, json);
  return 0;
}

}  // namespace kzx::cli
