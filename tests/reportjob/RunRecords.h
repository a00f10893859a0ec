#pragma once
// Device records of typical runs, shared by the report job tests and the
// report benchmark.

#include "DeviceRecords.h"

namespace kzx::test {

// The records of one run as the device gives them.
struct RunRecords {
  DeviceInfo Info;
  DeviceSettings Settings = DefaultDeviceSettings();
  ZoneCounters Counters;
};

// A run of one day (2026-12-13 09:05 to 2026-12-14 09:05 UTC) with the
// factory settings; zone 4 (above +20 degC, 1200 minutes allowed) has counted
// 1260 minutes and the device reports the run violated.
inline RunRecords ViolatedRun() {
  RunRecords run;
  run.Info.SetSerialNumber({'A', 'B', '1', 'D'});
  run.Info.SetReferenceTime(1797150600);
  run.Info.SetRunNumber(7);
  run.Info.SetFirstReadingTime(1797152700);
  run.Info.SetLastReadingTime(1797239100);
  run.Info.SetHardwareVersion(2);
  run.Info.SetRunState(DeviceInfo::ViolatedRunState);
  run.Info.SetViolationTime(1797235500);
  run.Counters.SetZone(3, {1300, 200, 1100, 2});
  run.Counters.SetZone(4, {1260, 160, 1100, 2});
  run.Counters.SetZone(5, {300, 0, 300, 1});
  return run;
}

// The same run with every zone within its limits and the device content.
inline RunRecords CleanRun() {
  RunRecords run = ViolatedRun();
  run.Info.SetRunState(1);
  run.Info.SetViolationTime(0);
  run.Counters.SetZone(4, {600, 0, 600, 1});
  return run;
}

}  // namespace kzx::test
