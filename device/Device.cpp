// Placeholder until the report channel lands: no indicator is ever found.
#include "Device.h"

namespace kzx {

std::vector<IndicatorEntry> ListIndicators() { return {}; }

TDevice::TDevice(std::wstring usbSerialNumber)
    : usbSerialNumber_(std::move(usbSerialNumber)), settings_(DefaultDeviceSettings()) {}
TDevice::~TDevice() = default;
bool TDevice::Command07() { return false; }
bool TDevice::ReadInfo() { return false; }
bool TDevice::ReadSettings() { return false; }
bool TDevice::ReadCounters() { return false; }
bool TDevice::RunNotStarted() const { return info_ && !info_->RunStarted(); }
bool TDevice::Exchange(std::uint8_t, std::size_t, std::uint8_t*) { return false; }

}  // namespace kzx
