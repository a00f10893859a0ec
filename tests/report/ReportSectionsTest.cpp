/*
 * Checks ComposeSections, which gathers every section of a report from device info, settings, zone
 * counters, interface texts and a format. Zone counters are judged first: a zone over its limit
 * sets the run state in the caller's DeviceInfo to 3. The identity, status and general-information
 * sections then read that state. The fixture pins TZ to UTC0 and the clock to the first reading,
 * so the zone text is "GMT".
 */
#include "ReportSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace kzx {
namespace {

using test::Cp;
using test::ScopedEnv;

class ComposeSectionsTest : public ::testing::Test {
 protected:
  ComposeSectionsTest() {
    info.SetSerialNumber({'K', '0', '1', 'Z'});
    info.SetRunNumber(7);
    info.SetHardwareVersion(3);
    info.SetFirstReadingTime(1797228300);  // 2026-12-14 06:05 UTC
    info.SetLastReadingTime(1797314700);   // one day later
    info.SetViolationTime(1797244800);     // 2026-12-14 10:40 UTC
  }
  // Uses default settings and the fixture's counters, which stay zero unless a test sets them.
  ReportSections Compose(Language language = Language::English, const char* locale = "en_US.UTF-8") {
    return ComposeSections(info, DefaultDeviceSettings(), counters, InterfaceTexts(language),
                           {locale, [] { return static_cast<std::time_t>(1797228300); }});
  }
  ScopedEnv tz{"TZ", "UTC0"};
  DeviceInfo info;
  ZoneCounters counters;
};

// Eight zone rows of five cells each. Zero counters leave run state 0 and the general section
// without a violation pair.
TEST_F(ComposeSectionsTest, RunWithinLimits) {
  const ReportSections s = Compose();
  EXPECT_EQ(s.HeaderLines.size(), 5u);
  EXPECT_EQ(s.ZoneTableHeader.size(), 6u);
  EXPECT_EQ(s.ZoneTableCells.size(), 8 * 5u);
  EXPECT_EQ(s.IdentityPairs, (std::vector<std::string>{"Hardware: ", "03", "Serial: ", "k01z", "Report No: ",
                                                        "k01z-07", "Indicator: ", "OK"}));
  EXPECT_EQ(s.StatusKind, 0);
  EXPECT_EQ(s.GeneralInfoPairs,
            (std::vector<std::string>{"General info", "Time zone: ", "GMT", "First Reading: ", "12/14/2026 06:05",
                                      "Last Reading: ", "12/15/2026 06:05", "Elapsed Time: ", "24.00 hrs."}));
  EXPECT_EQ(s.SettingsPairs.size(), 5u);
  EXPECT_EQ(s.ReportNumber, "k01z-07");
  EXPECT_EQ(s.FileName, "k01z-07");
  EXPECT_EQ(info.RunState(), 0);
}

// The violated zone raises state 1 to 3 before the later sections are built, so the Russian
// identity, the status kind and the eleven-string general section all show the violation. The last
// zone cell shows hours with a comma in place of the status word.
TEST_F(ComposeSectionsTest, ZoneFoundViolatedMarksEverySectionThatFollows) {
  counters.SetZone(0, {0, 0, 0, 1});  // one entry into a zone that allows none
  info.SetRunState(1);
  const ReportSections s = Compose(Language::Russian, "ru_RU.UTF-8");
  EXPECT_EQ(info.RunState(), 3);
  EXPECT_EQ(s.IdentityPairs.back(), Cp("НАРУШЕНИЕ"));
  EXPECT_EQ(s.StatusKind, 1);
  ASSERT_EQ(s.GeneralInfoPairs.size(), 11u);
  EXPECT_EQ(s.GeneralInfoPairs[5], Cp("Время нарушения: "));
  EXPECT_EQ(s.GeneralInfoPairs[6], "14.12.2026 10:40");
  EXPECT_EQ(s.ZoneTableCells.back(), Cp("0,00 час."));
}

// State 3 from the device is kept even though every zone row except the normal zone at row 4 reads
// OK.
TEST_F(ComposeSectionsTest, DeviceReportedViolationWithEveryZoneWithinLimits) {
  info.SetRunState(3);
  const ReportSections s = Compose();
  for (std::size_t row = 0; row < 8; ++row) {
    if (row != 4) {
      EXPECT_EQ(s.ZoneTableCells[row * 5 + 4], "OK") << row;
    }
  }
  EXPECT_EQ(s.IdentityPairs.back(), "VIOLATION");
  EXPECT_EQ(s.StatusKind, 1);
  EXPECT_EQ(s.GeneralInfoPairs.size(), 11u);
}

// The printed report number shows the NUL as '?' and keeps the path characters, while the file
// name replaces all four bytes.
TEST_F(ComposeSectionsTest, UnsafeSerialKeepsThePrintedNumberButNotTheFileName) {
  info.SetSerialNumber({'.', '.', '/', 0x00});
  const ReportSections s = Compose();
  EXPECT_EQ(s.ReportNumber, "../?-07");
  EXPECT_EQ(s.IdentityPairs[5], "../?-07");
  EXPECT_EQ(s.FileName, "____-07");
  EXPECT_EQ(s.FileName.find('/'), std::string::npos);
}

}  // namespace
}  // namespace kzx
