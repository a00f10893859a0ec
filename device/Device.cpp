#include "Device.h"

#include <hidapi/hidapi.h>

#include <chrono>
#include <utility>

#include "Communication.h"

namespace kzx {

namespace {

// Each of a command's two waits on the channel is bounded by this.
constexpr std::chrono::milliseconds CommandWait{2000};

}  // namespace

std::vector<IndicatorEntry> ListIndicators() {
  std::vector<IndicatorEntry> entries;
  hid_device_info* list = hid_enumerate(IndicatorVendorId, IndicatorProductId);
  for (const hid_device_info* d = list; d; d = d->next) {
    entries.push_back({d->serial_number ? std::wstring(d->serial_number) : std::wstring(),
                       d->path ? std::string(d->path) : std::string()});
  }
  hid_free_enumeration(list);
  return entries;
}

TDevice::TDevice(std::wstring usbSerialNumber)
    : usbSerialNumber_(std::move(usbSerialNumber)), settings_(DefaultDeviceSettings()) {
  channel_ = TCommunication::Start(usbSerialNumber_);
  channelStarted_ = true;
}

TDevice::~TDevice() {
  if (channelStarted_) channel_->End();
}

bool TDevice::Command07() { return Exchange(0x07, 0, nullptr); }

bool TDevice::ReadInfo() {
  DeviceInfo answer;
  if (!Exchange(0x00, DeviceInfo::Size, answer.Bytes.data())) {
    info_.reset();
    return false;
  }
  if (info_) {
    *info_ = answer;
  } else {
    info_ = std::make_unique<DeviceInfo>(answer);
  }
  return true;
}

bool TDevice::ReadSettings() {
  DeviceSettings answer;
  if (!Exchange(0x1C, DeviceSettings::Size, answer.Bytes.data())) return false;
  settings_ = answer;
  return true;
}

bool TDevice::ReadCounters() {
  // The counters are read once per connection.
  if (counters_) return true;
  ZoneCounters answer;
  if (!Exchange(0x20, ZoneCounters::Size, answer.Bytes.data())) return false;
  counters_ = std::make_unique<ZoneCounters>(answer);
  return true;
}

bool TDevice::RunNotStarted() const { return info_ && !info_->RunStarted(); }

// Every command is one byte, its code; the answer, if any, has a fixed length
// and its content is taken as it comes.
bool TDevice::Exchange(std::uint8_t code, std::size_t answerLength, std::uint8_t* answer) {
  const std::uint8_t request[1] = {code};
  return channel_->Exchange(request, std::span<std::uint8_t>(answer, answerLength), CommandWait, CommandWait);
}

}  // namespace kzx
