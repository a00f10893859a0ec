// The unchanged kelvarion-zx-cli with the simulated indicator preloaded in
// place of hidapi: exit code, message and JSON for every device outcome. The
// JSON is checked with jq.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

using kzx::test::ProgramRun;

// Builds a path in gtest's temporary directory that is unique to this process and this test, so
// parallel runs do not share the scenario or JSON files. It needs a running test, because
// current_test_info is read.
std::string TempPath(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "kzx-dump-" + std::to_string(::getpid()) + "-" + test->name() + "-" + name;
}

// Runs `argv` with the caller's environment, minus any simulator settings of
// its own, plus `extraEnv`, capturing stdout and stderr.
ProgramRun Run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  // The caller's own simulator settings are dropped, so that only extraEnv decides whether the
  // simulator is loaded and which scenario it plays.
  std::vector<std::string> env = kzx::test::EnvironmentWithout({"LD_PRELOAD=", "INDICATOR_SIM_SCENARIO="});
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  return kzx::test::RunProgram(argv, env);
}

// Writes the scenario text to a file, runs the dump command with the simulator preloaded and
// pointed at that file, then deletes the file before returning, whatever the exit code was.
ProgramRun Dump(const std::string& scenario) {
  const std::string scenarioPath = TempPath("scenario");
  std::ofstream(scenarioPath) << scenario;
  ProgramRun run = Run({KZX_CLI_PATH, "dump"},
                       {"LD_PRELOAD=" KZX_SIM_PRELOAD, "INDICATOR_SIM_SCENARIO=" + scenarioPath});
  std::remove(scenarioPath.c_str());
  return run;
}

// True when jq finds `filter` true for `json`.
bool JsonSays(const std::string& json, const std::string& filter) {
  const std::string path = TempPath("json");
  std::ofstream(path) << json;
  // "jq -e" exits with 0 only when the filter's last output is neither false nor null, so the exit
  // code serves as the truth value. A filter that fails also counts as false.
  const ProgramRun run = Run({KZX_JQ_PATH, "-e", filter, path}, {});
  std::remove(path.c_str());
  return run.ExitCode == 0;
}

TEST(DumpEndToEndTest, ReadIndicatorIsPrintedAsJson) {
  // A scenario made of a comment line only, so the simulator plays its demo records unchanged.
  const ProgramRun run = Dump("# the demo as it is\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const char* checks[] = {
      ".UsbSerialNumber == \"DEMO\" and .Info.SerialNumber == \"DEMO\" and .Info.RunNumber == 7",
      ".Info.FirstReadingTimeUtc == \"2026-12-13T09:05:00Z\" and .Info.LastReadingTimeUtc == \"2026-12-14T09:05:00Z\"",
      "[.Info | (.ReferenceTime, .FirstReadingTime, .LastReadingTime, .ViolationTime) | todate] == "
      "[.Info | (.ReferenceTimeUtc, .FirstReadingTimeUtc, .LastReadingTimeUtc, .ViolationTimeUtc)]",
      ".Info.LastReadingTime - .Info.FirstReadingTime == 86400 and .Info.RunState == 3",
      ".Settings.ZoneCount == 7 and .Settings.NormalZone == 2 and .Settings.LoggingInterval == 1",
      "[.Settings.Zones[].ThresholdCelsius] == [-20, -0.5, 2, 8, 20, 30, 45, 55]",
      "[.Settings.Zones[].Zone] == [0, 1, 2, 3, 4, 5, 6, 7] and [.Counters.Zones[].Zone] == [0, 1, 2, 3, 4, 5, 6, 7]",
      ".Settings.Zones[2].AllowedUnlimited and .Settings.Zones[2].AllowedMinutes == 65535 and "
      "(.Settings.Zones[4].AllowedUnlimited | not)",
      ".Counters.Zones[4].TotalMinutes > .Settings.Zones[4].AllowedMinutes",
      ".Settings.Bytes | startswith(\"00070200EC\")",
  };
  // Each filter is checked on its own, so a failure names the filter and prints the whole JSON.
  for (const char* check : checks) EXPECT_TRUE(JsonSays(run.Out, check)) << check << "\n" << run.Out;
}

TEST(DumpEndToEndTest, RecordsComeFromTheScenarioFile) {
  // Field lines override single record values. The fault lines split or lengthen answers, and the
  // dump must still succeed with the overridden values.
  const ProgramRun run = Dump(
      "serial XY-7\n"
      "info SerialNumber xy07\ninfo RunNumber 42\ninfo RunState 1\n"
      "settings Zone 6 Threshold=0xFF80 AllowedMinutes=unlimited\n"
      "counters Zone 0 TotalMinutes=5 Entries=1\n"
      "fault 0x00 split 40 18\nfault 0x20 length 60\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_TRUE(JsonSays(run.Out,
                       ".UsbSerialNumber == \"XY-7\" and .Info.SerialNumber == \"xy07\" and .Info.RunNumber == 42 and "
                       ".Settings.Zones[6].ThresholdCelsius == -0.5 and .Settings.Zones[6].Threshold == -128 and "
                       ".Settings.Zones[6].AllowedUnlimited and .Counters.Zones[0].TotalMinutes == 5"))
      << run.Out;
}

TEST(DumpEndToEndTest, FailuresExitWithTheOutcomeAndItsMessage) {
  const struct {
    const char* Scenario;
    int Outcome;
    const char* Message;
  } cases[] = {
      {"fault 0x20 unplug\n", 1, "Ошибка устройства!\n"},
      {"fault 0x07 writefail\n", 2, "Устройство не читается!\n"},
      {"devices 0\n", 3, "Перед запуском подключите устройство или откройте отчет программой для валидации.\n"},
      {"info ReferenceTime 2026-12-13T09:05:01Z\n", 6, "Устройство не было запущено.\n"},
  };
  // Each case expects its exit code, the exact message on stderr and nothing on stdout.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Scenario);
    const ProgramRun run = Dump(c.Scenario);
    EXPECT_EQ(run.ExitCode, c.Outcome);
    EXPECT_EQ(run.Err, c.Message);
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace

// A usage error must not read as a device outcome (2 is a communication error).
TEST(DumpEndToEndTest, ArgumentsAreAUsageErrorApartFromTheOutcomes) {
  // The extra argument must give exit code 64, which lies outside the outcome codes 1, 2, 3 and 6
  // used above. The simulator is still preloaded, so any device access would have a device to
  // find.
  const ProgramRun run = ::Run({KZX_CLI_PATH, "dump", "extra"}, {"LD_PRELOAD=" KZX_SIM_PRELOAD});
  EXPECT_EQ(run.ExitCode, 64);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("dump takes no arguments"), std::string::npos) << run.Err;
}
