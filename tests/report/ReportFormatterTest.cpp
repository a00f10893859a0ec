/*
 * Checks ReportFormatter, which formats numbers, dates, times and the zone text for a named locale
 * and a clock passed in through ReportFormat. Numbers take that locale's decimal separator, and
 * the process and thread locales stay as they were. An empty locale name means the user's locale
 * from the environment. Dates show the TZ variable's local time at the moment being formatted,
 * while the zone text follows the offset in force at the clock's "now".
 */
#include "ReportFormatter.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <clocale>
#include <string>

#include "TestSupport.h"

namespace kzx {
namespace {

using test::ScopedEnv;

constexpr const char* kRussian = "ru_RU.UTF-8";
constexpr const char* kEnglish = "en_US.UTF-8";

// Builds a ReportFormat whose clock always returns now. The default of zero is enough for tests
// that never ask for the zone.
ReportFormat At(const char* locale, std::time_t now = 0) { return {locale, [now] { return now; }}; }

struct NumberCase {
  const char* Locale;
  const char* Format;
  double Value;
  const char* Expected;
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, UseTheLocalesDecimalSeparator) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ReportFormatter(At(c.Locale)).Number(c.Format, c.Value), c.Expected);
}

// The printf width and sign are kept and no thousands grouping is added. 500/60 = 8.333 prints as
// 8,33, and a locale that does not exist falls back to a point.
INSTANTIATE_TEST_SUITE_P(Table, Numbers,
                         ::testing::Values(NumberCase{kRussian, "%+5.1f", 8.0, " +8,0"},
                                           NumberCase{kRussian, "%+5.1f", -20.0, "-20,0"},
                                           NumberCase{kRussian, "%+.1f", 2.0, "+2,0"},
                                           NumberCase{kRussian, "%.2f", 500.0 / 60.0, "8,33"},
                                           NumberCase{kRussian, "%.2f", 1234567.0, "1234567,00"},
                                           NumberCase{kEnglish, "%+5.1f", -0.5, " -0.5"},
                                           NumberCase{kEnglish, "%.2f", 1234567.0, "1234567.00"},
                                           NumberCase{"C", "%+.1f", 45.0, "+45.0"},
                                           NumberCase{"xx_NO.SUCH-LOCALE", "%.2f", 1.0, "1.00"}));

// Sets the process to Russian, then asks an English formatter for a number. The point in the
// result and the unchanged thread and process locales show that the formatter uses its own locale
// object.
TEST(ReportFormatter, ProcessAndThreadLocalesAreLeftAlone) {
  // Copied because the string returned by setlocale may be overwritten by the next call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, kRussian), nullptr);
  const locale_t threadBefore = uselocale(static_cast<locale_t>(nullptr));
  EXPECT_EQ(ReportFormatter(At(kEnglish)).Number("%.2f", 0.5), "0.50");
  EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), threadBefore);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), kRussian);
  std::setlocale(LC_ALL, before.c_str());
}

// No ReportFormat is passed, so the formatter takes the locale named by LC_ALL.
TEST(ReportFormatter, EmptyLocaleNameIsTheUsersFromTheEnvironment) {
  const ScopedEnv all("LC_ALL", kRussian);
  const ReportFormatter user;
  EXPECT_EQ(user.Number("%.2f", 1.0), "1,00");
  EXPECT_EQ(user.DateFormat(), "%d.%m.%Y");
}

TEST(ReportFormatter, DateFormatAndTimeSeparatorOfTheLocale) {
  const ReportFormatter russian(At(kRussian));
  const ReportFormatter english(At(kEnglish));
  EXPECT_EQ(russian.DateFormat(), "%d.%m.%Y");
  EXPECT_EQ(english.DateFormat(), "%m/%d/%Y");
  EXPECT_EQ(russian.TimeSeparator(), ':');
  EXPECT_EQ(english.TimeSeparator(), ':');  // taken from "%r", a 12-hour format
}

// 2026-12-14 06:05:00 UTC, a winter moment, and 2026-07-01 12:00:00 UTC.
constexpr std::uint32_t kWinter = 1797228300;
constexpr std::time_t kSummer = 1782907200;

struct ZoneCase {
  const char* Tz;
  const char* Locale;
  std::time_t Now;
  std::uint32_t Time;
  const char* DateTime;
  const char* TimeZone;
};

class LocalTimes : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTimes, DateTimeAndZoneText) {
  const ZoneCase& c = GetParam();
  const ScopedEnv tz("TZ", c.Tz);
  const ReportFormatter format(At(c.Locale, c.Now));
  EXPECT_EQ(format.DateTime(c.Time), c.DateTime);
  EXPECT_EQ(format.TimeZone(), c.TimeZone);
}

// POSIX TZ strings count hours west, so MSK-3 is three hours ahead of UTC and <-03>3 three hours
// behind. Zone text gives a signed two-digit hour and adds minutes only when they are not zero. In
// the seventh case the moment is 14700 s before kWinter, which is 02:00 UTC. It shows as 21:00 the
// day before at the winter offset of -5, yet the zone text reads GMT-04 because the clock is in
// summer. The largest 32-bit value still formats as a date.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalTimes,
    ::testing::Values(ZoneCase{"UTC0", kRussian, kWinter, kWinter, "14.12.2026 06:05", "GMT"},
                      ZoneCase{"UTC0", kEnglish, kWinter, kWinter, "12/14/2026 06:05", "GMT"},
                      ZoneCase{"MSK-3", kRussian, kWinter, kWinter, "14.12.2026 09:05", "GMT+03"},
                      ZoneCase{"<-03>3", kRussian, kWinter, kWinter, "14.12.2026 03:05", "GMT-03"},
                      // New York's rules: the zone text follows the offset in force at "now".
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", kEnglish, kWinter, kWinter, "12/14/2026 01:05", "GMT-05"},
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", kEnglish, kSummer, kWinter, "12/14/2026 01:05", "GMT-04"},
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", kRussian, kSummer, 1797213600, "13.12.2026 21:00", "GMT-04"},
                      ZoneCase{"IST-5:30", kRussian, kWinter, kWinter, "14.12.2026 11:35", "GMT+05:30"},
                      ZoneCase{"IST-5:30", kEnglish, kWinter, kWinter, "12/14/2026 11:35", "GMT+05:30"},
                      ZoneCase{"<-0930>9:30", kEnglish, kWinter, kWinter, "12/13/2026 20:35", "GMT-09:30"},
                      // Time 0 (a violation time the device never set) and the last 32-bit second.
                      ZoneCase{"UTC0", kRussian, kWinter, 0, "01.01.1970 00:00", "GMT"},
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", kEnglish, kWinter, 0, "12/31/1969 19:00", "GMT-05"},
                      ZoneCase{"UTC0", kRussian, kWinter, 0xFFFFFFFF, "07.02.2106 06:28", "GMT"}));

// An empty clock makes the formatter read the system clock. A zone without daylight saving gives
// the same text whenever the test runs.
TEST(ReportFormatter, WithoutAClockSeamTheSystemClockNamesTheZone) {
  const ScopedEnv tz("TZ", "IST-5:30");
  EXPECT_EQ(ReportFormatter(ReportFormat{kRussian, {}}).TimeZone(), "GMT+05:30");
}

}  // namespace
}  // namespace kzx
