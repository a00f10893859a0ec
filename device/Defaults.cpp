/*
 * Builds the settings a device object holds until a read from the indicator succeeds: one fixed
 * byte image, filled partly through the DeviceSettings setters and partly as raw bytes.
 */
#include "DeviceRecords.h"

namespace kzx {

DeviceSettings DefaultDeviceSettings() {
  // 00 07 02, eight zone entries, then 01 05 80 00 00.
  DeviceSettings s;
  s.Bytes[0] = 0x00;
  s.SetZoneCount(7);
  s.SetNormalZone(2);
  // The first field of each entry is a temperature in 1/256 degC: 0x0200 is 512/256 = +2.0, and
  // 0xEC00 read as signed is -5120/256 = -20.0.
  static constexpr ZoneSetting zones[DeviceSettings::MaxZones] = {
      {static_cast<std::int16_t>(0xEC00), 1, 0, 0},      // -20.0 degC
      {static_cast<std::int16_t>(0xFF80), 1, 255, 60},   // -0.5
      {0x0200, 1, 255, ZoneSetting::Unlimited},          // +2.0
      {0x0800, 0, 255, 2880},                            // +8.0
      {0x1400, 0, 255, 1200},                            // +20.0
      {0x1E00, 0, 255, 600},                             // +30.0
      {0x2D00, 0, 255, 60},                              // +45.0
      {0x3700, 0, 0, 0},                                 // +55.0
  };
  for (std::size_t z = 0; z < DeviceSettings::MaxZones; ++z) s.SetZone(z, zones[z]);
  s.SetLoggingInterval(1);
  s.Bytes[52] = 0x05;
  s.Bytes[53] = 0x80;
  s.Bytes[54] = 0x00;
  s.SetStartDelay(0);
  return s;
}

}  // namespace kzx
