// The report command of the unchanged kelvarion-zx-cli with the simulated
// indicator preloaded in place of hidapi: the file it writes, checked with
// qpdf, pdfinfo and poppler's word boxes; where it writes; what it refuses;
// and that it writes the same bytes as the report job built in this process.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Device.h"
#include "IndicatorSim.h"
#include "JobOutcome.h"
#include "JobRunner.h"
#include "PdfTools.h"
#include "ProgramRun.h"
#include "ReportJob.h"
#include "ReportRecords.h"
#include "TextTable.h"

namespace kzx::test {
namespace {

namespace fs = std::filesystem;

// A run of the demo indicator with every zone within its limits.
constexpr const char* CleanScenario =
    "info RunState 1\n"
    "info ViolationTime 0\n"
    "counters Zone 4 TotalMinutes=600 CurrentStayMinutes=0 LongestStayMinutes=600 Entries=1\n";

// Positions are compared within 0.2 mm, converted to points like every other layout value here.
constexpr double Tolerance = Pt(0.2);

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test runs the program as a child process inside its own temporary folder.
class ReportCli : public ::testing::Test {
 protected:
  // The checks need these PDF tools, so the test is skipped rather than failed when one is
  // missing.
  void SetUp() override {
    const std::string missing = MissingTool({"qpdf", "pdfinfo", "pdftotext"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not installed";
  }

  // Runs the program in `cwd` (default: the test's folder) playing
  // `scenario`, in the locale `locale` and the UTC time zone.
  ProgramRun Report(const std::vector<std::string>& args, const std::string& scenario = "",
                    const std::string& locale = "C", const std::optional<fs::path>& cwd = std::nullopt) {
    // Removes the inherited preload, scenario, locale and time-zone settings, so only the values
    // added below reach the program.
    std::vector<std::string> env = EnvironmentWithout(
        {"LD_PRELOAD=", "INDICATOR_SIM_SCENARIO=", "LC_", "LANG=", "LANGUAGE=", "TZ="});
    env.push_back("LD_PRELOAD=" KZX_SIM_PRELOAD);
    env.push_back("LC_ALL=" + locale);
    env.push_back("TZ=UTC");
    // With no scenario the simulator plays its built-in demo run, which the tests here expect to
    // be violated.
    if (!scenario.empty()) {
      const fs::path file = dir_.Path() / "indicator.scenario";
      // The temporary stream is closed at the end of this statement, so the file is complete
      // before the program starts.
      std::ofstream(file) << scenario;
      env.push_back("INDICATOR_SIM_SCENARIO=" + file.string());
    }
    std::vector<std::string> argv = {KZX_CLI_PATH, "report"};
    argv.insert(argv.end(), args.begin(), args.end());

    return RunProgram(argv, env, cwd ? *cwd : dir_.Path());
  }

  // A folder of its own inside the test's folder, for the report alone.
  fs::path Folder(const std::string& name) {
    const fs::path folder = dir_.Path() / name;
    fs::create_directories(folder);
    return folder;
  }

  // The program prints the resolved path it wrote, followed by a newline.
  static std::string Written(const fs::path& path) { return fs::weakly_canonical(path).string() + "\n"; }

  TempDir dir_;
};

// Without -o the report goes to the working folder, named after the report number. The same file
// is then checked by the program's own validate command, the seal check, the font list and the
// extracted text.
TEST_F(ReportCli, DemoRunIsSavedSealedAndReadable) {
  const fs::path folder = Folder("out");
  const ProgramRun run = Report({}, "", "C", folder);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const fs::path file = folder / "demo-07.pdf";
  EXPECT_EQ(run.Out, Written(file));
  EXPECT_EQ(run.Err, "");

  int status = -1;
  const std::string validation = Shell(std::string(KZX_CLI_PATH) + " validate " + Quote(file), &status);
  EXPECT_EQ(status, 0) << validation;
  EXPECT_EQ(validation, file.string() + ": valid\n");
  ExpectSealedReportFile(file, "demo-07");

  const std::string fonts = ToolOutput("pdffonts", file);
  EXPECT_NE(fonts.find("LiberationMono-Italic"), std::string::npos) << fonts;

  // Every section's texts, in Russian, as a reader extracts them.
  const std::string text = Shell("pdftotext -enc UTF-8 -layout " + Quote(file) + " -");
  for (const char* expected :
       {"ООО «Кельварион Системс»", "630599, Россия, г. Новоборск,", "ул. Полярная, д. 17, офис 204",
        "Тел.: +7 (000) 555-01-29", "www.kelvarion.example", "Аппаратное исполнение: 02", "Серийный номер: demo",
        "Номер отчета: demo-07", "Индикатор: НАРУШЕНИЕ", "№", "Конфигурация", "Состояние", "Температура",
        "Тип счетчика", "Разрешенное время", "выше +45.0 °C", "Кумулятивный", "Сбрасываемый", "Без ограничений",
        "НОРМАЛЬНАЯ ЗОНА", "от +2.0 до +8.0 °C", "21.00 час.", "—", "Общая информация", "Настройки измерений",
        "Часовой пояс: GMT", "Начало записи: 12/13/26 09:05", "Время нарушения: 12/14/26 08:05",
        "Конец записи: 12/14/26 09:05", "Длительность: 24.00 час.", "Задержка старта: Отсутствует",
        "Интервал измерений: 1 мин."}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

// The demo run fills the status box red and shows the violation time. The clean scenario fills it
// green and leaves the violation line out. Neither file may contain the other colour.
TEST_F(ReportCli, StatusBoxIsRedForAViolatedRunAndGreenForACleanOne) {
  struct Case {
    const char* Name;
    const char* Scenario;
    const char* Status;
    std::array<double, 3> Fill;
  };
  const Case cases[] = {
      {"violated", "", "НАРУШЕНИЕ", LightRed},
      {"clean", CleanScenario, "НОРМА", LightGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path folder = Folder(c.Name);
    const ProgramRun run = Report({}, c.Scenario, "C", folder);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const fs::path file = folder / "demo-07.pdf";
    const auto fills = FillColours(ContentOperations(file, dir_.Path()));
    EXPECT_TRUE(HasColour(fills, c.Fill));
    EXPECT_FALSE(HasColour(fills, c.Fill == LightRed ? LightGreen : LightRed));
    const auto words = BboxWords(file);
    const Word status = FindWord(words, c.Status);
    // The status word starts at 175 mm, the same x as every identity value.
    EXPECT_NEAR(status.XMin, Pt(175), Tolerance);
    const std::string text = Shell("pdftotext -enc UTF-8 " + Quote(file) + " -");
    EXPECT_EQ(text.find("Время нарушения:") != std::string::npos, c.Fill == LightRed);
  }
}

// The operations that draw a straight line from (x1, y) to (x2, y), in PDF points.
bool HasLine(const std::vector<Operation>& ops, double x1, double x2, double y) {
  for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
    const Operation& m = ops[i];
    const Operation& l = ops[i + 1];
    if (m.Operator == "m" && l.Operator == "l" && m.Operands.size() == 2 && l.Operands.size() == 2 &&
        std::abs(m.Operands[0] - x1) < Tolerance && std::abs(m.Operands[1] - y) < Tolerance &&
        std::abs(l.Operands[0] - x2) < Tolerance && std::abs(l.Operands[1] - y) < Tolerance) {
      return true;
    }
  }
  return false;
}

// Positions are given in millimetres from the page's top-left corner. pdfY turns them into PDF's
// upward y measured from the bottom.
TEST_F(ReportCli, PageFollowsItsLayout) {
  const ProgramRun run = Report({});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const fs::path file = dir_.Path() / "demo-07.pdf";
  const auto words = BboxWords(file);
  const auto ops = ContentOperations(file, dir_.Path());
  auto pdfY = [](double mm) { return A4HeightPt - Pt(mm); };
  const double blank = MonoAdvance * 10;  // the trailing blank of every label

  // The logo: a 20 mm square at (10, 10).
  bool logo = false;
  // The image is placed through a cm matrix scaled to 20 mm whose translation is its bottom-left
  // corner. A top at 10 mm plus a 20 mm height puts that corner at 30 mm from the top.
  for (const Operation& op : ops) {
    if (op.Operator == "cm" && op.Operands.size() == 6 && std::abs(op.Operands[0] - Pt(20)) < Tolerance &&
        std::abs(op.Operands[3] - Pt(20)) < Tolerance && std::abs(op.Operands[4] - Pt(10)) < Tolerance &&
        std::abs(op.Operands[5] - pdfY(30)) < Tolerance) {
      logo = true;
    }
  }
  EXPECT_TRUE(logo);

  // Contact lines at x = 35, baselines 14 to 30.
  const char* contact[] = {"ООО", "630599,", "ул.", "Тел.:", "www.kelvarion.example"};
  // Baselines step by 4 mm: 14, 18, 22, 26 and 30.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(contact[i]);
    const Word word = FindWord(words, contact[i]);
    EXPECT_NEAR(word.XMin, Pt(35), Tolerance);
    EXPECT_NEAR(Baseline(word, 10), Pt(14 + 4 * i), Tolerance);
  }

  // Identity pairs meeting at x = 175, baselines 14 to 22; the indicator line at 30.
  struct Pair {
    const char* Label;
    const char* Value;
    double Baseline;
    double ValueSize;
  };
  // The indicator value is set at 12 pt and the other values at 10 pt. Each label ends one blank
  // before 175 mm.
  for (const Pair& p : {Pair{"исполнение:", "02", 14, 10}, Pair{"номер:", "demo", 18, 10},
                        Pair{"отчета:", "demo-07", 22, 10}, Pair{"Индикатор:", "НАРУШЕНИЕ", 30, 12}}) {
    SCOPED_TRACE(p.Label);
    const Word label = FindWord(words, p.Label);
    const Word value = FindWord(words, p.Value);
    EXPECT_NEAR(label.XMax, Pt(175) - blank, Tolerance);
    EXPECT_NEAR(Baseline(label, 10), Pt(p.Baseline), Tolerance);
    EXPECT_NEAR(value.XMin, Pt(175), Tolerance);
    EXPECT_NEAR(Baseline(value, p.ValueSize), Pt(p.Baseline), Tolerance);
  }

  // The dashed rule at y = 35 from x = 10 to W - 10.
  bool dashed = false;
  // Any dash-pattern operator is enough here; the rule's position is checked by HasLine.
  for (const Operation& op : ops) {
    if (op.Operator == "d") dashed = true;
  }
  EXPECT_TRUE(dashed);
  EXPECT_TRUE(HasLine(ops, Pt(10), A4WidthPt - Pt(10), pdfY(35)));

  // The zone table: its outline from x = 10 to W - 10, its top at y = 40.
  const Operation* outline = nullptr;
  // The loop keeps overwriting, so the last rectangle in the content is taken as the table
  // outline.
  for (const Operation& op : ops) {
    if (op.Operator == "re" && op.Operands.size() == 4) outline = &op;
  }
  ASSERT_NE(outline, nullptr);
  EXPECT_NEAR(outline->Operands[0], Pt(10), Tolerance);
  // The outline's width is the page width less 10 mm on each side.
  EXPECT_NEAR(outline->Operands[2], A4WidthPt - Pt(20), Tolerance);
  // PDF rectangles start at their lower-left corner, so y plus height is the top.
  EXPECT_NEAR(outline->Operands[1] + outline->Operands[3], pdfY(40), Tolerance);
  // The table's bottom in millimetres from the top; the sections below are placed relative to it.
  const double bottom = Mm(A4HeightPt - outline->Operands[1]);

  // The heading row's rules at table bottom + 10, one in each half of the page.
  EXPECT_TRUE(HasLine(ops, Pt(10), A4WidthPt / 2 - Pt(10), pdfY(bottom + 10)));
  EXPECT_TRUE(HasLine(ops, A4WidthPt / 2 + Pt(10), A4WidthPt - Pt(10), pdfY(bottom + 10)));
  EXPECT_NEAR(FindWord(words, "Общая").XMin, Pt(10), Tolerance);
  EXPECT_NEAR(FindWord(words, "Настройки").XMin, A4WidthPt / 2 + Pt(10), Tolerance);

  // The two information sections at x = 52.5 and 157.5, 4 mm apart from bottom + 14.
  struct SectionPair {
    const char* Label;
    const char* Value;
    double X;
    double Baseline;
    int ValueOffset;  // characters before the value's word
  };
  // ValueOffset counts the characters before the checked word. In "1 мин." the word "мин." starts
  // two blanks after the value column.
  for (const SectionPair& p :
       {SectionPair{"пояс:", "GMT", 52.5, 14, 0}, SectionPair{"Длительность:", "24.00", 52.5, 30, 0},
        SectionPair{"старта:", "Отсутствует", 157.5, 14, 0}, SectionPair{"измерений:", "мин.", 157.5, 18, 2}}) {
    SCOPED_TRACE(p.Label);
    const Word label = FindWord(words, p.Label);
    const Word value = FindWord(words, p.Value);
    EXPECT_NEAR(label.XMax, Pt(p.X) - blank, Tolerance);
    EXPECT_NEAR(Baseline(label, 10), Pt(bottom + p.Baseline), Tolerance);
    EXPECT_NEAR(value.XMin, Pt(p.X) + p.ValueOffset * blank, Tolerance);
    EXPECT_NEAR(Baseline(value, 10), Pt(bottom + p.Baseline), Tolerance);
  }
}

// Only the locale changes between runs. Temperatures and hours take that locale's separator, while
// the report number and file name stay the same.
TEST_F(ReportCli, NumbersFollowTheUsersLocale) {
  struct Case {
    const char* Locale;
    const char* Temperature;
    const char* Hours;
  };
  for (const Case& c : {Case{"ru_RU.UTF-8", "+45,0", "24,00"}, Case{"en_US.UTF-8", "+45.0", "24.00"},
                        Case{"C", "+45.0", "24.00"}}) {
    SCOPED_TRACE(c.Locale);
    const fs::path folder = Folder(c.Locale);
    const ProgramRun run = Report({}, "", c.Locale, folder);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto words = BboxWords(folder / "demo-07.pdf");
    FindWord(words, c.Temperature);
    FindWord(words, c.Hours);
    FindWord(words, "demo-07");
  }
}

// An existing report is kept and the exit code is 73, whether the name comes from the default or
// from -o. Only --force replaces it with a PDF.
TEST_F(ReportCli, ExistingFileIsReplacedOnlyWithForce) {
  const fs::path file = dir_.Path() / "demo-07.pdf";
  std::ofstream(file) << "the report saved before";

  ProgramRun run = Report({});
  EXPECT_EQ(run.ExitCode, 73);
  EXPECT_EQ(run.Out, "");
  // The message gives the path as it was formed, relative to the working folder.
  EXPECT_NE(run.Err.find("cannot save ./demo-07.pdf"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("--force"), std::string::npos) << run.Err;
  EXPECT_EQ(Contents(file), "the report saved before");

  run = Report({"-o", file.string()});
  EXPECT_EQ(run.ExitCode, 73);
  EXPECT_EQ(Contents(file), "the report saved before");

  run = Report({"--force"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, Written(file));
  EXPECT_EQ(Contents(file).rfind("%PDF-", 0), 0u);
  int status = -1;
  Shell(std::string(KZX_CLI_PATH) + " validate " + Quote(file), &status);
  EXPECT_EQ(status, 0);
}

// -o may name a file, an existing folder, a path ending in a slash, or a relative file resolved
// against the working folder. Folders get the default name.
TEST_F(ReportCli, OutputNamesAFileOrAFolder) {
  const fs::path folder = Folder("reports");
  struct Case {
    std::string Output;
    fs::path Expected;
  };
  const Case cases[] = {
      {(dir_.Path() / "chosen.pdf").string(), dir_.Path() / "chosen.pdf"},
      {folder.string(), folder / "demo-07.pdf"},
      {(dir_.Path() / "fresh").string() + "/", dir_.Path() / "fresh" / "demo-07.pdf"},
      {"relative.pdf", dir_.Path() / "relative.pdf"},
  };
  // Created before the runs because a trailing slash to a missing folder is refused.
  fs::create_directory(dir_.Path() / "fresh");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Output);
    const ProgramRun run = Report({"-o", c.Output});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Written(c.Expected));
    int status = -1;
    Shell(std::string(KZX_CLI_PATH) + " validate " + Quote(c.Expected), &status);
    EXPECT_EQ(status, 0);
  }
}

// A parent that is a file or does not exist is refused with the system's reason, with or without
// --force. No folder is created along the way.
TEST_F(ReportCli, ReportThatCannotBeSavedExitsWithTheReason) {
  const fs::path existing = dir_.Path() / "existing.pdf";
  std::ofstream(existing) << "the report saved before";
  struct Case {
    std::string Output;
    const char* Reason;
  };
  const Case cases[] = {
      {(existing / "x.pdf").string(), "Not a directory"},
      {(dir_.Path() / "missing" / "x.pdf").string(), "No such file or directory"},
      {(dir_.Path() / "missing").string() + "/", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Output);
    for (const std::vector<std::string>& force : {std::vector<std::string>{}, std::vector<std::string>{"--force"}}) {
      std::vector<std::string> args = {"-o", c.Output};
      args.insert(args.end(), force.begin(), force.end());
      const ProgramRun run = Report(args);
      EXPECT_EQ(run.ExitCode, 73);
      EXPECT_EQ(run.Out, "");
      EXPECT_NE(run.Err.find("cannot save"), std::string::npos) << run.Err;
      EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
      EXPECT_EQ(Contents(existing), "the report saved before");
      EXPECT_FALSE(fs::exists(dir_.Path() / "missing"));
    }
  }
}

// The folder is made read-and-search only, so the old file can be reached but not replaced, even
// with --force. Its permissions are restored right after the run, before any check.
TEST_F(ReportCli, ReadOnlyFolderKeepsTheExistingFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  const fs::path folder = Folder("locked");
  const fs::path file = folder / "demo-07.pdf";
  std::ofstream(file) << "the report saved before";
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const ProgramRun run = Report({"--force", "-o", folder.string()});
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(run.ExitCode, 73);
  EXPECT_NE(run.Err.find("Permission denied"), std::string::npos) << run.Err;
  EXPECT_EQ(Contents(file), "the report saved before");
}

// Each device outcome becomes the exit code, its message goes to standard error, and nothing is
// written. The "not started" scenario puts the first reading a minute before the reference time.
TEST_F(ReportCli, DeviceOutcomesWriteNothing) {
  struct Case {
    const char* Name;
    const char* Scenario;
    JobOutcome Outcome;
  };
  const Case cases[] = {
      {"no device", "devices 0\n", JobOutcome::NoDevice},
      {"silent device", "fault 0x00 noanswer\n", JobOutcome::CommunicationError},
      {"settings unread", "fault 0x1C writefail\n", JobOutcome::DeviceError},
      {"not started", "info ReferenceTime 2026-12-14T10:00:00Z\ninfo FirstReadingTime 2026-12-14T09:59:00Z\n",
       JobOutcome::RunNotStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The same folder is reused across cases; it stays empty as long as no case writes.
    const fs::path folder = Folder("outcome");
    const ProgramRun run = Report({}, c.Scenario, "C", folder);
    EXPECT_EQ(run.ExitCode, static_cast<int>(c.Outcome));
    EXPECT_EQ(run.Err, OutcomeMessage(c.Outcome) + "\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

// A missing or empty -o value, an unknown option, a repeated -o and an extra operand each exit
// with 64 and a message naming the report command.
TEST_F(ReportCli, UnusableArgumentsWriteNothing) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-o"}, std::vector<std::string>{"-o", ""}, std::vector<std::string>{"--bogus"},
        std::vector<std::string>{"-o", "a.pdf", "-o", "b.pdf"}, std::vector<std::string>{"extra"}}) {
    const ProgramRun run = Report(args);
    EXPECT_EQ(run.ExitCode, 64);
    EXPECT_NE(run.Err.find("kelvarion-zx-cli: report:"), std::string::npos) << run.Err;
  }
  EXPECT_FALSE(fs::exists(dir_.Path() / "demo-07.pdf"));
  EXPECT_FALSE(fs::exists(dir_.Path() / "a.pdf"));
}

// For both the demo and the clean scenario, builds the same report in this process through the
// simulator. Its bytes are compared with the program's file once the date and seal are removed
// from both.
TEST_F(ReportCli, ProgramWritesTheBytesOfTheReportJob) {
  for (const char* scenario : {"", CleanScenario}) {
    SCOPED_TRACE(scenario);
    const fs::path folder = Folder("same");
    const ProgramRun run = Report({"--force"}, scenario, "C", folder);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;

    // Loads into the in-process simulator the same scenario the program saw through the preload.
    sim::LoadScenario(scenario);
    std::unique_ptr<TDevice> device;
    ASSERT_EQ(ReadIndicator(device), JobOutcome::ReportComposed);
    // The program ran in UTC; so does the job here.
    const char* oldTz = std::getenv("TZ");
    // Copied because the pointer from getenv may not survive the next setenv.
    const std::optional<std::string> savedTz = oldTz ? std::optional<std::string>(oldTz) : std::nullopt;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    ReportJobOptions options;
    // Matches the program's LC_ALL=C, so numbers and dates format alike.
    options.Format.LocaleName = "C";
    const SealedReport report =
        BuildSealedReport(*device->Info(), device->Settings(), *device->Counters(), InterfaceTexts(), options);
    // Released before TZ is restored and before waiting for the simulator to report the device
    // free.
    device.reset();
    if (savedTz) {
      ::setenv("TZ", savedTz->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(5)));

    const std::string written = Contents(folder / "demo-07.pdf");
    // Date and seal differ between two builds, so only the rest must match byte for byte.
    EXPECT_EQ(WithoutDateAndSeal(written), WithoutDateAndSeal(std::string(report.Image.begin(), report.Image.end())));
  }
}

}  // namespace
}  // namespace kzx::test
