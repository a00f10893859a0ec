#pragma once
// The indicator's three records, exactly as they travel over the wire: packed,
// little-endian, read at fixed offsets. Times are unsigned 32-bit Unix seconds
// (UTC), temperatures signed 16-bit values in 1/256 degC, durations whole minutes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "LittleEndian.h"

namespace kzx {

// Identity record, the 58-byte answer of command 0x00.
//   0..3 unused (byte 0 carries the command code while the request is sent)
//   4..7 SerialNumber (4 single-byte characters)   8 ReferenceTime   12 RunNumber (u16)
//   14 FirstReadingTime   18 LastReadingTime   22..43 unused
//   44 HardwareVersion (u8)   45 RunState (u8, 3 = violated)   46..53 unused
//   54 ViolationTime
struct DeviceInfo {
  static constexpr std::size_t Size = 58;
  static constexpr std::uint8_t ViolatedRunState = 3;
  std::array<std::uint8_t, Size> Bytes{};

  std::array<std::uint8_t, 4> SerialNumber() const { return {Bytes[4], Bytes[5], Bytes[6], Bytes[7]}; }
  std::uint32_t ReferenceTime() const { return ReadU32(Bytes, 8); }
  std::uint16_t RunNumber() const { return ReadU16(Bytes, 12); }
  std::uint32_t FirstReadingTime() const { return ReadU32(Bytes, 14); }
  std::uint32_t LastReadingTime() const { return ReadU32(Bytes, 18); }
  std::uint8_t HardwareVersion() const { return Bytes[44]; }
  std::uint8_t RunState() const { return Bytes[45]; }
  std::uint32_t ViolationTime() const { return ReadU32(Bytes, 54); }

  void SetSerialNumber(const std::array<std::uint8_t, 4>& s) { for (std::size_t i = 0; i < 4; ++i) Bytes[4 + i] = s[i]; }
  void SetReferenceTime(std::uint32_t t) { WriteU32(Bytes, 8, t); }
  void SetRunNumber(std::uint16_t n) { WriteU16(Bytes, 12, n); }
  void SetFirstReadingTime(std::uint32_t t) { WriteU32(Bytes, 14, t); }
  void SetLastReadingTime(std::uint32_t t) { WriteU32(Bytes, 18, t); }
  void SetHardwareVersion(std::uint8_t v) { Bytes[44] = v; }
  void SetRunState(std::uint8_t s) { Bytes[45] = s; }
  void SetViolationTime(std::uint32_t t) { WriteU32(Bytes, 54, t); }

  // The run counts as started once its first reading is not earlier than the
  // reference time; both are compared as unsigned 32-bit numbers.
  bool RunStarted() const { return FirstReadingTime() >= ReferenceTime(); }
};
static_assert(sizeof(DeviceInfo) == DeviceInfo::Size);

// One zone of the settings record, decoded. Wire layout (6 bytes):
//   0 Threshold (s16, 1/256 degC)  2 CounterType (0 cumulative, 1 resettable)
//   3 MaxEntries  4 AllowedMinutes (u16, 0xFFFF = unlimited)
struct ZoneSetting {
  static constexpr std::size_t Size = 6;
  static constexpr std::uint16_t Unlimited = 0xFFFF;
  std::int16_t Threshold = 0;
  std::uint8_t CounterType = 0;
  std::uint8_t MaxEntries = 0;
  std::uint16_t AllowedMinutes = 0;
  bool operator==(const ZoneSetting&) const = default;
};

// Settings record, the 56-byte answer of command 0x1C.
//   0 unused (command code)  1 ZoneCount  2 NormalZone  3..50 eight ZoneSetting
//   51 LoggingInterval (minutes)  52..54 unused  55 StartDelay (minutes, 0 = none)
struct DeviceSettings {
  static constexpr std::size_t Size = 56;
  static constexpr std::size_t MaxZones = 8;
  std::array<std::uint8_t, Size> Bytes{};

  std::uint8_t ZoneCount() const { return Bytes[1]; }
  std::uint8_t NormalZone() const { return Bytes[2]; }
  std::uint8_t LoggingInterval() const { return Bytes[51]; }
  std::uint8_t StartDelay() const { return Bytes[55]; }
  // z must be below MaxZones.
  ZoneSetting Zone(std::size_t z) const {
    const std::size_t at = 3 + ZoneSetting::Size * z;
    return {static_cast<std::int16_t>(ReadU16(Bytes, at)), Bytes[at + 2], Bytes[at + 3], ReadU16(Bytes, at + 4)};
  }

  void SetZoneCount(std::uint8_t n) { Bytes[1] = n; }
  void SetNormalZone(std::uint8_t n) { Bytes[2] = n; }
  void SetLoggingInterval(std::uint8_t m) { Bytes[51] = m; }
  void SetStartDelay(std::uint8_t m) { Bytes[55] = m; }
  void SetZone(std::size_t z, const ZoneSetting& s) {
    const std::size_t at = 3 + ZoneSetting::Size * z;
    WriteU16(Bytes, at, static_cast<std::uint16_t>(s.Threshold));
    Bytes[at + 2] = s.CounterType;
    Bytes[at + 3] = s.MaxEntries;
    WriteU16(Bytes, at + 4, s.AllowedMinutes);
  }
};
static_assert(sizeof(DeviceSettings) == DeviceSettings::Size);

// One zone's counters, decoded. Wire layout (7 bytes):
//   0 TotalMinutes  2 CurrentStayMinutes  4 LongestStayMinutes (u16 each)  6 Entries (u8)
struct ZoneCounter {
  static constexpr std::size_t Size = 7;
  std::uint16_t TotalMinutes = 0;
  std::uint16_t CurrentStayMinutes = 0;
  std::uint16_t LongestStayMinutes = 0;
  std::uint8_t Entries = 0;
  bool operator==(const ZoneCounter&) const = default;
};

// Zone counter block, the 56-byte answer of command 0x20: 8 ZoneCounter entries
// back to back, zone 0 first.
struct ZoneCounters {
  static constexpr std::size_t Size = 56;
  static constexpr std::size_t MaxZones = 8;
  std::array<std::uint8_t, Size> Bytes{};

  // z must be below MaxZones.
  ZoneCounter Zone(std::size_t z) const {
    const std::size_t at = ZoneCounter::Size * z;
    return {ReadU16(Bytes, at), ReadU16(Bytes, at + 2), ReadU16(Bytes, at + 4), Bytes[at + 6]};
  }
  void SetZone(std::size_t z, const ZoneCounter& c) {
    const std::size_t at = ZoneCounter::Size * z;
    WriteU16(Bytes, at, c.TotalMinutes);
    WriteU16(Bytes, at + 2, c.CurrentStayMinutes);
    WriteU16(Bytes, at + 4, c.LongestStayMinutes);
    Bytes[at + 6] = c.Entries;
  }
};
static_assert(sizeof(ZoneCounters) == ZoneCounters::Size);

// The settings a connection holds until command 0x1C has succeeded.
DeviceSettings DefaultDeviceSettings();

}  // namespace kzx
