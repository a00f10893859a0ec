/*
 * Scenario text is parsed line by line into a Scenario. Each line loses its '#' comment, is split
 * into tokens and is dispatched on its first keyword to a handler that edits the listing fields,
 * one of the three records, or the per-command fault table. Value parsers turn tokens into
 * range-checked numbers, times, temperatures or raw bytes, and every error is raised through Bad
 * as std::invalid_argument. ParseScenario catches that error and raises it again with the line
 * number in front. Lines apply in order on top of the base passed in, so a later line overrides an
 * earlier one and anything unmentioned keeps the base's value.
 */
#include "Scenario.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace kzx::sim {

namespace {

using Tokens = std::vector<std::string_view>;

// Every parse error goes through this one exception type, so ParseScenario can catch it in one
// place and add the line number.
[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

// The tokens are views into `line`, so they live only as long as the text given to ParseScenario.
// Runs of spaces, tabs and carriage returns never yield empty tokens: "a \t b" gives "a" and "b".
Tokens Split(std::string_view line) {
  Tokens tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  return tokens;
}

// Returns -1 for any character that is not a hexadecimal digit, and callers test for a negative
// result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A decimal number, or a hexadecimal one with the prefix 0x.
std::uint64_t Number(std::string_view token, std::uint64_t max) {
  std::uint64_t value = 0;
  // The token needs more than two characters to count as hex. "0x" alone is read as decimal and
  // fails at the 'x'.
  const bool hex = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
  const std::string_view digits = hex ? token.substr(2) : token;
  if (digits.empty()) Bad("a number is missing");
  for (char c : digits) {
    const int d = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (d < 0) Bad("'" + std::string(token) + "' is not a number");
    value = value * (hex ? 16u : 10u) + static_cast<std::uint64_t>(d);
    // The limit is checked after every digit, so parsing stops at the first digit that goes past
    // max. For Byte("256"), the value runs 2, 25, 256, and it fails at 256 > 255.
    if (value > max) Bad("'" + std::string(token) + "' is larger than " + std::to_string(max));
  }
  return value;
}

// The casts cannot lose bits, because Number has already bounded the value to the target width.
std::uint8_t Byte(std::string_view token) { return static_cast<std::uint8_t>(Number(token, 0xFF)); }
std::uint16_t Word(std::string_view token) { return static_cast<std::uint16_t>(Number(token, 0xFFFF)); }

// Unix seconds, or a UTC time written YYYY-MM-DDTHH:MM:SSZ.
std::uint32_t Time(std::string_view token) {
  // A token not in the exact 20-character layout falls back to plain Unix seconds.
  if (token.size() != 20 || token[4] != '-' || token[7] != '-' || token[10] != 'T' || token[13] != ':' ||
      token[16] != ':' || token[19] != 'Z') {
    return static_cast<std::uint32_t>(Number(token, 0xFFFFFFFF));
  }
  const auto field = [&](std::size_t at, std::size_t length) {
    // Each field is bounded only loosely here. The real limits come later from date.ok() and the
    // hour, minute and second checks, and a sign or space inside a field already fails in Number.
    return static_cast<int>(Number(token.substr(at, length), 9999));
  };
  using namespace std::chrono;
  const year_month_day date{year{field(0, 4)}, month{static_cast<unsigned>(field(5, 2))},
                            day{static_cast<unsigned>(field(8, 2))}};
  const int h = field(11, 2), m = field(14, 2), s = field(17, 2);
  // date.ok() rejects impossible calendar dates, such as month 13 or day 30 of February.
  if (!date.ok() || h > 23 || m > 59 || s > 59) Bad("'" + std::string(token) + "' is not a valid time");
  // The value is days since the Unix epoch times 86400 plus the time of day. One day and 01:00:00
  // gives 86400 + 3600 = 90000.
  const long long seconds = sys_days{date}.time_since_epoch().count() * 86400LL + h * 3600 + m * 60 + s;
  // Times before the epoch, or past the 32-bit unsigned range, are rejected rather than wrapped.
  if (seconds < 0 || seconds > 0xFFFFFFFFLL) Bad("'" + std::string(token) + "' is outside 32-bit Unix time");
  return static_cast<std::uint32_t>(seconds);
}

// Degrees Celsius, or the raw 16-bit value with the prefix 0x.
std::int16_t Threshold(std::string_view token) {
  // With a 0x prefix the token is the raw 16-bit pattern taken as signed, so 0xFF80 becomes -128.
  if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    return static_cast<std::int16_t>(Word(token));
  }
  const std::string text(token);
  char* end = nullptr;
  // The token is copied into a std::string so that strtod sees a terminator. `end` must reach that
  // terminator, so trailing characters such as "5C" are rejected.
  const double celsius = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') Bad("'" + text + "' is not a temperature");
  // The temperature is stored in 1/256 degree units: "-18.5" becomes -18.5 * 256 = -4736.
  const double raw = std::round(celsius * 256.0);
  // The test is written negated so that a NaN, which strtod accepts, also fails, since every
  // comparison with NaN is false.
  if (!(raw >= -32768.0 && raw <= 32767.0)) Bad("'" + text + "' is out of range");
  return static_cast<std::int16_t>(raw);
}

// All tokens from `first` onward are joined, so a record may be written in spaced groups. For N =
// 4, "0011 2233" and "00112233" are the same, but the total must be exactly 2N digits.
template <std::size_t N>
void HexBytes(const Tokens& tokens, std::size_t first, std::array<std::uint8_t, N>& out) {
  std::string digits;
  for (std::size_t i = first; i < tokens.size(); ++i) digits += tokens[i];
  if (digits.size() != 2 * N) Bad("expected " + std::to_string(N) + " bytes of hexadecimal digits");
  for (std::size_t i = 0; i < N; ++i) {
    const int hi = HexDigit(digits[2 * i]), lo = HexDigit(digits[2 * i + 1]);
    if (hi < 0 || lo < 0) Bad("'" + digits.substr(2 * i, 2) + "' is not a hexadecimal byte");
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
}

// `count` includes the keyword itself. Expect(t, 3) on "info RunNumber" reports "expected 2
// value(s) after 'info'".
void Expect(const Tokens& tokens, std::size_t count) {
  if (tokens.size() != count) Bad("expected " + std::to_string(count - 1) + " value(s) after '" + std::string(tokens[0]) + "'");
}

// Only 0x21 to 0x7E is accepted, so spaces and control characters fail. Each char is widened
// one-to-one.
std::wstring Ascii(std::string_view text) {
  std::wstring wide;
  for (char c : text) {
    if (c < 0x21 || c > 0x7E) Bad("a serial text must be printable ASCII");
    wide.push_back(static_cast<wchar_t>(c));
  }
  return wide;
}

// KEY=VALUE items after "Zone Z".
template <typename Apply>
void ZoneItems(const Tokens& tokens, Apply apply) {
  // Items start at index 3, because tokens 0 to 2 are the keyword, "Zone" and the zone number.
  for (std::size_t i = 3; i < tokens.size(); ++i) {
    const std::size_t eq = tokens[i].find('=');
    if (eq == std::string_view::npos) Bad("expected KEY=VALUE, got '" + std::string(tokens[i]) + "'");
    // The split is at the first '=', so a value may itself contain '='. An empty key or value is
    // passed on and rejected by the handler or by Number.
    apply(tokens[i].substr(0, eq), tokens[i].substr(eq + 1));
  }
}

std::size_t ZoneIndex(const Tokens& tokens) {
  if (tokens.size() < 3) Bad("expected a zone number after 'Zone'");
  // Bounding to MaxZones - 1 keeps z a valid index for Zone and SetZone.
  return static_cast<std::size_t>(Number(tokens[2], DeviceSettings::MaxZones - 1));
}

void ApplyInfo(const Tokens& t, DeviceInfo& info) {
  if (t.size() < 2) Bad("expected a field after 'info'");
  const std::string_view field = t[1];
  // "hex" overwrites the whole record from raw bytes; later field lines can then adjust single
  // fields.
  if (field == "hex") return HexBytes(t, 2, info.Bytes);
  Expect(t, 3);
  if (field == "SerialNumber") {
    // The four characters are stored as their raw byte values, with no conversion.
    if (t[2].size() != 4) Bad("SerialNumber takes exactly 4 characters");
    info.SetSerialNumber({static_cast<std::uint8_t>(t[2][0]), static_cast<std::uint8_t>(t[2][1]),
                          static_cast<std::uint8_t>(t[2][2]), static_cast<std::uint8_t>(t[2][3])});
  } else if (field == "ReferenceTime") {
    info.SetReferenceTime(Time(t[2]));
  } else if (field == "RunNumber") {
    info.SetRunNumber(Word(t[2]));
  } else if (field == "FirstReadingTime") {
    info.SetFirstReadingTime(Time(t[2]));
  } else if (field == "LastReadingTime") {
    info.SetLastReadingTime(Time(t[2]));
  } else if (field == "HardwareVersion") {
    info.SetHardwareVersion(Byte(t[2]));
  } else if (field == "RunState") {
    info.SetRunState(Byte(t[2]));
  } else if (field == "ViolationTime") {
    info.SetViolationTime(Time(t[2]));
  } else {
    Bad("unknown info field '" + std::string(field) + "'");
  }
}

void ApplySettings(const Tokens& t, DeviceSettings& settings) {
  if (t.size() < 2) Bad("expected a field after 'settings'");
  const std::string_view field = t[1];
  if (field == "hex") return HexBytes(t, 2, settings.Bytes);
  if (field == "Zone") {
    const std::size_t z = ZoneIndex(t);
    // This is read-modify-write: the zone is copied, only the named keys change, and SetZone
    // stores it back. Keys not given keep their earlier values.
    ZoneSetting zone = settings.Zone(z);
    ZoneItems(t, [&](std::string_view key, std::string_view value) {
      if (key == "Threshold") {
        zone.Threshold = Threshold(value);
      } else if (key == "CounterType") {
        zone.CounterType = Byte(value);
      } else if (key == "MaxEntries") {
        zone.MaxEntries = Byte(value);
      } else if (key == "AllowedMinutes") {
        // The word "unlimited" selects the Unlimited constant; anything else must be a 16-bit
        // number.
        zone.AllowedMinutes = value == "unlimited" ? ZoneSetting::Unlimited : Word(value);
      } else {
        Bad("unknown zone setting '" + std::string(key) + "'");
      }
    });
    return settings.SetZone(z, zone);
  }
  // Expect is checked only after the hex and Zone forms, because those take a variable number of
  // tokens.
  Expect(t, 3);
  if (field == "ZoneCount") {
    settings.SetZoneCount(Byte(t[2]));
  } else if (field == "NormalZone") {
    settings.SetNormalZone(Byte(t[2]));
  } else if (field == "LoggingInterval") {
    settings.SetLoggingInterval(Byte(t[2]));
  } else if (field == "StartDelay") {
    settings.SetStartDelay(Byte(t[2]));
  } else {
    Bad("unknown settings field '" + std::string(field) + "'");
  }
}

void ApplyCounters(const Tokens& t, ZoneCounters& counters) {
  if (t.size() < 2) Bad("expected a field after 'counters'");
  if (t[1] == "hex") return HexBytes(t, 2, counters.Bytes);
  if (t[1] != "Zone") Bad("unknown counters field '" + std::string(t[1]) + "'");
  const std::size_t z = ZoneIndex(t);
  // Same read-modify-write as for settings: counters not named keep their values.
  ZoneCounter zone = counters.Zone(z);
  ZoneItems(t, [&](std::string_view key, std::string_view value) {
    if (key == "TotalMinutes") {
      zone.TotalMinutes = Word(value);
    } else if (key == "CurrentStayMinutes") {
      zone.CurrentStayMinutes = Word(value);
    } else if (key == "LongestStayMinutes") {
      zone.LongestStayMinutes = Word(value);
    } else if (key == "Entries") {
      zone.Entries = Byte(value);
    } else {
      Bad("unknown zone counter '" + std::string(key) + "'");
    }
  });
  counters.SetZone(z, zone);
}

void ApplyFault(const Tokens& t, Scenario& scenario) {
  // "fault open" must be exactly two tokens; it makes Open fail while the device stays listed.
  if (t.size() == 2 && t[1] == "open") {
    scenario.OpenFails = true;
    return;
  }
  if (t.size() < 3) Bad("expected 'fault open' or 'fault CODE KIND ...'");
  const std::uint8_t code = Byte(t[1]);
  // Only the four commands the indicator knows can carry a fault.
  if (code != CommandStart && code != CommandReadInfo && code != CommandReadSettings && code != CommandReadCounters) {
    Bad("the indicator has no command " + std::string(t[1]));
  }
  // operator[] creates a default entry on first mention, so several fault lines for one code
  // combine into a single CommandFault.
  CommandFault& fault = scenario.Faults[code];
  const std::string_view kind = t[2];
  if (kind == "writefail") {
    Expect(t, 3);
    fault.WriteFails = true;
  } else if (kind == "noanswer") {
    Expect(t, 3);
    fault.NoAnswer = true;
  } else if (kind == "delay") {
    Expect(t, 4);
    // The delay is in milliseconds and capped at 600000, which is ten minutes.
    fault.Delay = std::chrono::milliseconds(Number(t[3], 600000));
  } else if (kind == "split") {
    if (t.size() < 4) Bad("'split' needs the payload length of each report");
    // The list is cleared first, so a second "split" line replaces the earlier one instead of
    // appending to it.
    fault.Split.clear();
    std::size_t total = 0;
    for (std::size_t i = 3; i < t.size(); ++i) {
      // Each report can carry at most 62 payload bytes.
      fault.Split.push_back(static_cast<std::uint8_t>(Number(t[i], 62)));
      total += fault.Split.back();
    }
    // A total below the answer length is allowed and sends only a prefix of the answer. The start
    // command's answer length is 0, so any nonzero split on it fails.
    if (total > AnswerLength(code)) Bad("the reports carry more than the " + std::to_string(AnswerLength(code)) + "-byte answer");
  } else if (kind == "length") {
    Expect(t, 4);
    fault.LengthByte = Byte(t[3]);
  } else if (kind == "unplug") {
    if (t.size() > 4) Bad("'unplug' takes at most one number");
    // With no number the count is 0, so the device goes away without sending a single answer
    // report.
    fault.UnplugAfter = t.size() == 4 ? static_cast<std::size_t>(Number(t[3], 64)) : 0;
  } else {
    Bad("unknown fault '" + std::string(kind) + "'");
  }
}

// `t` is never empty here, because ParseScenario skips blank lines before calling.
void ApplyLine(const Tokens& t, Scenario& scenario) {
  const std::string_view key = t[0];
  if (key == "serial") {
    if (t.size() > 2) Bad("a serial text has no spaces");
    // "serial" on its own clears the serial, so the indicators are listed without a serial text.
    scenario.Serial = t.size() == 2 ? std::optional<std::wstring>(Ascii(t[1])) : std::nullopt;
  } else if (key == "devices") {
    Expect(t, 2);
    // At most 8 indicators can be listed; 0 lists none.
    scenario.DeviceCount = static_cast<unsigned>(Number(t[1], 8));
  } else if (key == "fault") {
    ApplyFault(t, scenario);
  } else if (key == "info") {
    ApplyInfo(t, scenario.Info);
  } else if (key == "settings") {
    ApplySettings(t, scenario.Settings);
  } else if (key == "counters") {
    ApplyCounters(t, scenario.Counters);
  } else {
    Bad("unknown keyword '" + std::string(key) + "'");
  }
}

}  // namespace

// The lengths come from the record sizes, so the split check and the answer built from the same
// records agree.
std::size_t AnswerLength(std::uint8_t code) {
  switch (code) {
    case CommandReadInfo: return DeviceInfo::Size;
    case CommandReadSettings: return DeviceSettings::Size;
    case CommandReadCounters: return ZoneCounters::Size;
    default: return 0;
  }
}

// `base` is taken by value, edited in place and returned, so the caller's starting scenario is
// left untouched.
Scenario ParseScenario(std::string_view text, Scenario base) {
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without '\n' empties `text` and ends the loop. A trailing '\n' does the same,
    // without an extra empty line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // A '#' anywhere starts a comment, so no token can contain '#'. When there is no '#', find
    // returns npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    const Tokens tokens = Split(line);
    if (tokens.empty()) continue;
    try {
      ApplyLine(tokens, base);
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument("line " + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  return base;
}

}  // namespace kzx::sim
