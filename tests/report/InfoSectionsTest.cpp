/*
 * Checks the general-information and measurement-settings sections, each a flat list of
 * alternating labels and values after a heading. A fixture builds a run from two readings, fixes
 * the formatter's clock and pins the time zone to MSK-3. Local times therefore print three hours
 * ahead of UTC and the zone text reads "GMT+03". The run state in DeviceInfo, not the violation
 * time, decides whether a violation pair is added. Elapsed time prints in hours with the locale's
 * decimal separator.
 */
#include "InfoSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace kzx {
namespace {

using test::Cp;
using test::ScopedEnv;

// 2026-12-14 06:05, 2026-12-15 06:05 and 2026-12-14 10:40 UTC.
constexpr std::uint32_t kFirst = 1797228300;
constexpr std::uint32_t kLast = 1797314700;
// 16500 s (4 h 35 min) after kFirst, so it prints as 13:40 local time when kFirst prints as 09:05.
constexpr std::uint32_t kViolation = 1797244800;

class GeneralInfo : public ::testing::Test {
 protected:
  // Only the two reading times matter; both temperatures are zero. The clock returns kFirst, so
  // the zone text uses the offset at that moment and not at the real time.
  std::vector<std::string> Compose(Language language, const char* locale, std::uint32_t first = kFirst,
                                   std::uint32_t last = kLast) {
    TExperiment run(DefaultDeviceSettings());
    run.AddReading({first, 0.0f});
    run.AddReading({last, 0.0f});
    const ReportFormatter format({locale, [] { return static_cast<std::time_t>(kFirst); }});
    return GeneralInfoPairs(run, info, InterfaceTexts(language), format);
  }
  // As a member it sets TZ before any test body runs and restores it when the fixture is
  // destroyed.
  ScopedEnv tz{"TZ", "MSK-3"};
  DeviceInfo info;
};

// The run state stays at its default, so the violation time is ignored and no violation pair
// appears. The 86400 s between readings gives 24,00 hours with the Russian comma.
TEST_F(GeneralInfo, RunWithinLimitsHasNineStrings) {
  info.SetViolationTime(kViolation);
  EXPECT_EQ(Compose(Language::Russian, "ru_RU.UTF-8"),
            (std::vector<std::string>{Cp("Общая информация"), Cp("Часовой пояс: "), "GMT+03", Cp("Начало записи: "),
                                      "14.12.2026 09:05", Cp("Конец записи: "), "15.12.2026 09:05",
                                      Cp("Длительность: "), Cp("24,00 час.")}));
}

// Run state 3 inserts the violation label and time between the first and last reading, which
// raises the count from nine strings to eleven.
TEST_F(GeneralInfo, ViolatedRunHasElevenStrings) {
  info.SetRunState(3);
  info.SetViolationTime(kViolation);
  EXPECT_EQ(Compose(Language::English, "en_US.UTF-8"),
            (std::vector<std::string>{"General info", "Time zone: ", "GMT+03", "First Reading: ", "12/14/2026 09:05",
                                      "Violation fixed: ", "12/14/2026 13:40", "Last Reading: ", "12/15/2026 09:05",
                                      "Elapsed Time: ", "24.00 hrs."}));
}

// An unset violation time of zero still formats, as the epoch shifted by three hours. Index 6 is
// the value that follows the violation label.
TEST_F(GeneralInfo, ViolationTimeNeverSetShowsTheEpochInLocalTime) {
  info.SetRunState(3);
  const std::vector<std::string> pairs = Compose(Language::Russian, "ru_RU.UTF-8");
  ASSERT_EQ(pairs.size(), 11u);
  EXPECT_EQ(pairs[6], "01.01.1970 03:00");
}

struct ElapsedCase {
  std::uint32_t Seconds;
  const char* English;
  const char* Russian;
};

class ElapsedTime : public GeneralInfo, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ElapsedTime, WholeMinutesAsHours) {
  const ElapsedCase& c = GetParam();
  EXPECT_EQ(Compose(Language::English, "en_US.UTF-8", kFirst, kFirst + c.Seconds).back(), c.English);
  EXPECT_EQ(Compose(Language::Russian, "ru_RU.UTF-8", kFirst, kFirst + c.Seconds).back(), Cp(c.Russian));
}

// Elapsed time counts whole minutes. 119 s is 1 minute, and 1/60 h rounds to 0.02. 30000 s is 500
// minutes, and 8.333 h rounds to 8.33.
INSTANTIATE_TEST_SUITE_P(Table, ElapsedTime,
                         ::testing::Values(ElapsedCase{0, "0.00 hrs.", "0,00 час."},
                                           ElapsedCase{119, "0.02 hrs.", "0,02 час."},
                                           ElapsedCase{3600, "1.00 hrs.", "1,00 час."},
                                           ElapsedCase{30000, "8.33 hrs.", "8,33 час."}));

// Swapped readings give zero, not a negative or wrapped duration.
TEST_F(GeneralInfo, LastReadingBeforeTheFirstShowsNoTime) {
  EXPECT_EQ(Compose(Language::English, "en_US.UTF-8", kLast, kFirst).back(), "0.00 hrs.");
}

struct SettingsCase {
  std::uint8_t StartDelay;
  std::uint8_t LoggingInterval;
  Language Texts;
  std::vector<std::string> Expected;
};

class MeasurementSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(MeasurementSettings, FiveStrings) {
  const SettingsCase& c = GetParam();
  DeviceSettings s = DefaultDeviceSettings();
  s.SetStartDelay(c.StartDelay);
  s.SetLoggingInterval(c.LoggingInterval);
  EXPECT_EQ(SettingsPairs(TExperiment(s), InterfaceTexts(c.Texts)), c.Expected);
}

// A zero start delay prints the "not set" text, while a zero logging interval prints as "0 min.".
// 255, the largest byte value, prints as a plain number.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasurementSettings,
    ::testing::Values(
        SettingsCase{0, 1, Language::English,
                     {"Measurement settings", "Start delay: ", "Not set", "Logging Rate: ", "1 min."}},
        SettingsCase{255, 0, Language::English,
                     {"Measurement settings", "Start delay: ", "255 min.", "Logging Rate: ", "0 min."}},
        SettingsCase{0, 1, Language::Russian,
                     {Cp("Настройки измерений"), Cp("Задержка старта: "), Cp("Отсутствует"),
                      Cp("Интервал измерений: "), Cp("1 мин.")}},
        SettingsCase{30, 255, Language::Russian,
                     {Cp("Настройки измерений"), Cp("Задержка старта: "), Cp("30 мин."), Cp("Интервал измерений: "),
                      Cp("255 мин.")}}));

}  // namespace
}  // namespace kzx
