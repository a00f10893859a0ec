#pragma once
// Connection to one indicator: owns the report channel and the three records
// read from the device. Commands run on the calling (job) thread, each bounded
// by 2000 ms per wait, and report success as a boolean; they never throw.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeviceRecords.h"

namespace kzx {

class TCommunication;

// USB ids of the indicator.
inline constexpr unsigned short IndicatorVendorId = 0x2047;
inline constexpr unsigned short IndicatorProductId = 0x0304;

// One entry of the HID listing of indicators.
struct IndicatorEntry {
  std::wstring SerialNumber;  // empty when the device reports none
  std::string Path;
};

// Lists the attached indicators (vendor 0x2047, product 0x0304) in the order
// the HID library gives them; empty when there are none or the bus cannot be read.
std::vector<IndicatorEntry> ListIndicators();

class TDevice {
 public:
  // Copies the serial text and starts the report channel, which opens the device
  // with that serial (an empty text opens the first indicator).
  explicit TDevice(std::wstring usbSerialNumber);
  // Ends the channel without waiting for its thread.
  ~TDevice();
  TDevice(const TDevice&) = delete;
  TDevice& operator=(const TDevice&) = delete;

  bool Command07();     // command 0x07, no answer
  bool ReadInfo();      // command 0x00: Info on success, null on failure
  bool ReadSettings();  // command 0x1C: Settings replaced only on success
  bool ReadCounters();  // command 0x20: Counters on success; a second call succeeds at once

  // True when the identity record says the run was never started
  // (FirstReadingTime < ReferenceTime). Needs Info.
  bool RunNotStarted() const;

  DeviceInfo* Info() { return info_.get(); }
  const DeviceInfo* Info() const { return info_.get(); }
  const DeviceSettings& Settings() const { return settings_; }
  const ZoneCounters* Counters() const { return counters_.get(); }
  const std::wstring& UsbSerialNumber() const { return usbSerialNumber_; }

 private:
  bool Exchange(std::uint8_t code, std::size_t answerLength, std::uint8_t* answer);

  bool channelStarted_ = false;
  std::wstring usbSerialNumber_;
  std::shared_ptr<TCommunication> channel_;
  std::unique_ptr<DeviceInfo> info_;
  std::unique_ptr<ZoneCounters> counters_;
  DeviceSettings settings_;
};

}  // namespace kzx
