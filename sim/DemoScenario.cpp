#include "Scenario.h"

namespace kzx::sim {

namespace {

// Indicator DEMO after a run of one day, logged once a minute with the
// factory settings. The load spent 1260 minutes above +20 degC against the
// 1200 allowed, so zone 4 is in violation and the device says so.
constexpr std::string_view DemoText = R"(
serial DEMO
devices 1

info SerialNumber DEMO
info ReferenceTime 2026-12-13T08:30:00Z
info RunNumber 7
info FirstReadingTime 2026-12-13T09:05:00Z
info LastReadingTime 2026-12-14T09:05:00Z
info HardwareVersion 2
info RunState 3
info ViolationTime 2026-12-14T08:05:00Z

# ZoneCount 7, NormalZone 2, zones 0..7 at -20, -0.5, +2, +8, +20, +30, +45, +55 degC,
# LoggingInterval 1, StartDelay 0.
settings hex 00 07 02 00EC 01 00 0000  80FF 01 FF 3C00  0002 01 FF FFFF  0008 00 FF 400B  0014 00 FF B004  001E 00 FF 5802  002D 00 FF 3C00  0037 00 00 0000  01 05 80 00 00

counters Zone 3 TotalMinutes=1300 CurrentStayMinutes=200 LongestStayMinutes=1100 Entries=2
counters Zone 4 TotalMinutes=1260 CurrentStayMinutes=160 LongestStayMinutes=1100 Entries=2
counters Zone 5 TotalMinutes=300 CurrentStayMinutes=0 LongestStayMinutes=300 Entries=1
)";

}  // namespace

Scenario DemoScenario() { return ParseScenario(DemoText, Scenario{}); }

}  // namespace kzx::sim
