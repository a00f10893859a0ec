// The sealed report built from device records, checked with qpdf, pdfinfo,
// pdfimages and pdftotext and with the uncompressed content stream.

#include <locale.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>

#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "ReportJob.h"
#include "ReportRecords.h"
#include "ReportValidator.h"
#include "TextTable.h"

namespace kzx::test {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

constexpr std::time_t LastReading = 1797239100;
// 2027-01-15 08:00:00 UTC.
constexpr long CreationSeconds = 1800000000;

ReportJobOptions Fixed(const std::string& locale = "C", long creation = CreationSeconds) {
  ReportJobOptions options;
  options.Format.LocaleName = locale;
  // Format.Now and Clock are both fixed, so repeated builds see the same time. Clock supplies the
  // creation date, the only value changed in SameRunGivesTheSameBytesUpToTheCreationDate.
  options.Format.Now = [] { return LastReading; };
  options.Clock = [creation] { return system_clock::time_point(seconds(creation)); };
  return options;
}

// run is taken by non-const reference because building may update the records.
// StatusBoxAndRunStateFollowTheVerdictOfTheZones checks RunState after a build.
SealedReport Build(RunRecords& run, const ReportJobOptions& options = Fixed()) {
  return BuildSealedReport(run.Info, run.Settings, run.Counters, InterfaceTexts(), options);
}

std::string Text(const std::vector<std::uint8_t>& image) { return std::string(image.begin(), image.end()); }

bool LocaleInstalled(const std::string& name) {
  // newlocale returns null when the locale cannot be created. Otherwise the handle is freed at
  // once, since it is only needed as a probe.
  locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
  if (locale == nullptr) return false;
  ::freelocale(locale);
  return true;
}

class ReportJob : public ::testing::Test {
 protected:
  // The test is skipped when any of the four PDF tools is missing. Otherwise TZ is set to UTC
  // after saving its old value, and tzset makes the C library read the new TZ.
  void SetUp() override {
    const std::string missing = MissingTool({"qpdf", "pdfinfo", "pdftotext", "pdfimages"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not installed";
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    // The old TZ is put back, or TZ is unset if it was not set before, so later tests see the
    // environment unchanged.
    if (oldTz_) {
      ::setenv("TZ", oldTz_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  TempDir dir_;

 private:
  // Stays empty when TZ was not set at SetUp.
  std::optional<std::string> oldTz_;
};

TEST_F(ReportJob, FileIsSealedWithTitleProducerLogoAndCreationDate) {
  RunRecords run = ViolatedRun();
  const SealedReport report = Build(run);
  EXPECT_EQ(report.ReportNumber, "ab1d-07");
  EXPECT_EQ(report.FileName, "ab1d-07");
  EXPECT_TRUE(ValidateReportImage(report.Image));

  const auto file = dir_.Write("report.pdf", report.Image);
  ExpectSealedReportFile(file, "ab1d-07");

  const std::string info = ToolOutput("pdfinfo", file);
  EXPECT_EQ(InfoField(info, "Pages"), "1");
  EXPECT_EQ(InfoField(info, "Page size"), "595.276 x 841.89 pts (A4)");
  // The creation date is checked in the raw bytes because it is not taken from pdfinfo's output.
  EXPECT_NE(Text(report.Image).find("/CreationDate (D:20270115080000)"), std::string::npos);

  const std::string images = ToolOutput("pdfimages -list", file);
  // Checks the pdfimages -list row for the logo: width 90, height 93, rgb colour, 3 components and
  // 8 bits per component.
  EXPECT_NE(images.find("   90    93  rgb     3   8"), std::string::npos) << images;
}

TEST_F(ReportJob, TitleIsTheReportNumberInAnyScript) {
  struct Case {
    std::array<std::uint8_t, 4> Serial;
    const char* Title;
  };
  const Case cases[] = {
      {{'A', 'B', '1', 'D'}, "ab1d-07"},
      // Windows-1251 capitals А, Б and Д around a digit.
      {{0xC0, 0xC1, '1', 0xC4}, "АБ1Д-07"},
      // Characters that PDF strings escape.
      {{'(', ')', '\\', '%'}, "()\\%-07"},
      // ё, then ASCII.
      {{0xB8, 'z', 'Z', '0'}, "ёzz0-07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    RunRecords run = ViolatedRun();
    // Only the serial changes, so every title keeps the "-07" part of the report number.
    run.Info.SetSerialNumber(c.Serial);
    const SealedReport report = Build(run);
    EXPECT_EQ(report.ReportNumber, c.Title);
    EXPECT_TRUE(ValidateReportImage(report.Image));
    const auto file = dir_.Write("title.pdf", report.Image);
    EXPECT_EQ(InfoField(ToolOutput("pdfinfo", file), "Title"), c.Title);
    int status = -1;
    Shell("qpdf --check " + Quote(file) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
  }
}

TEST_F(ReportJob, StatusBoxAndRunStateFollowTheVerdictOfTheZones) {
  struct Case {
    const char* Name;
    RunRecords Run;
    std::array<double, 3> Fill;
    std::uint8_t RunStateAfter;
  };
  RunRecords violatedButReportedClean = ViolatedRun();
  // These two runs make the device's reported run state disagree with the zones, so both
  // directions of the mismatch are covered.
  violatedButReportedClean.Info.SetRunState(1);
  RunRecords reportedViolated = CleanRun();
  reportedViolated.Info.SetRunState(DeviceInfo::ViolatedRunState);
  Case cases[] = {
      {"clean", CleanRun(), LightGreen, 1},
      {"violated", ViolatedRun(), LightRed, 3},
      {"zone violated, device content", violatedButReportedClean, LightRed, 3},
      {"device violated, zones within limits", reportedViolated, LightRed, 3},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const SealedReport report = Build(c.Run);
    // Building writes the verdict back into the records. The expected state is 1 for the clean run
    // and 3 for every violated case, including the mismatched ones.
    EXPECT_EQ(c.Run.Info.RunState(), c.RunStateAfter);
    const auto file = dir_.Write("status.pdf", report.Image);
    const auto fills = FillColours(ContentOperations(file, dir_.Path()));
    EXPECT_TRUE(HasColour(fills, c.Fill));
    // The other status colour must not be set anywhere on the page.
    EXPECT_FALSE(HasColour(fills, c.Fill == LightGreen ? LightRed : LightGreen));
    const std::string text = Shell("pdftotext -enc UTF-8 " + Quote(file) + " -");
    // The violation-time label appears in the text exactly when the run ends up violated.
    EXPECT_EQ(text.find("Время нарушения:") != std::string::npos, c.RunStateAfter == 3);
  }
}

// Reports embed their faces cut down to the characters report texts can
// hold; the page is the one the whole faces give, in Russian and in English.
TEST_F(ReportJob, SubsetFacesGiveTheSamePageAsWholeFaces) {
  if (!ToolAvailable("pdftoppm") || !ToolAvailable("jq")) GTEST_SKIP() << "pdftoppm or jq is not installed";
  for (Language language : {Language::Russian, Language::English}) {
    SCOPED_TRACE(language == Language::Russian ? "Russian" : "English");
    std::filesystem::path files[2];
    std::size_t sizes[2] = {};
    for (FaceForm form : {FaceForm::Subset, FaceForm::Whole}) {
      // Index 0 holds the subset build and index 1 the whole-face build.
      const int i = form == FaceForm::Subset ? 0 : 1;
      RunRecords run = ViolatedRun();
      ReportJobOptions options = Fixed();
      options.Faces = form;
      const SealedReport report =
          BuildSealedReport(run.Info, run.Settings, run.Counters, InterfaceTexts(language), options);
      EXPECT_TRUE(ValidateReportImage(report.Image));
      sizes[i] = report.Image.size();
      files[i] = dir_.Write(i == 0 ? "subset.pdf" : "whole.pdf", report.Image);
    }
    const std::string pixels = RenderedPage(files[0], dir_.Path());
    ASSERT_FALSE(pixels.empty());
    // The comparison is written as EXPECT_TRUE so that a pixel mismatch prints a short note
    // instead of both renderings.
    EXPECT_TRUE(pixels == RenderedPage(files[1], dir_.Path())) << "the pages differ in their pixels";
    const std::string layout = "pdftotext -enc UTF-8 -layout ";
    EXPECT_EQ(Shell(layout + Quote(files[0]) + " -"), Shell(layout + Quote(files[1]) + " -"));
    EXPECT_EQ(Shell("pdftotext -enc UTF-8 -bbox " + Quote(files[0]) + " - | grep '<word'"),
              Shell("pdftotext -enc UTF-8 -bbox " + Quote(files[1]) + " - | grep '<word'"));
    EXPECT_EQ(ToolOutput("pdffonts", files[0]), ToolOutput("pdffonts", files[1]));
    EXPECT_EQ(FontDictionaries(files[0]), FontDictionaries(files[1]));
    // The subset file must be less than half the size of the whole-face file.
    EXPECT_LT(sizes[0] * 2, sizes[1]);
  }
}

TEST_F(ReportJob, SameRunGivesTheSameBytesUpToTheCreationDate) {
  RunRecords first = ViolatedRun();
  RunRecords second = ViolatedRun();
  RunRecords later = ViolatedRun();
  const SealedReport a = Build(first);
  const SealedReport b = Build(second);
  const SealedReport c = Build(later, Fixed("C", CreationSeconds + 3600));
  // Two builds of the same run with the same options must match byte for byte.
  EXPECT_EQ(a.Image, b.Image);
  // An hour later the creation date still has the same number of digits, so the sizes match. After
  // the date and seal digits are masked, the files must be identical.
  ASSERT_EQ(a.Image.size(), c.Image.size());
  EXPECT_NE(a.Image, c.Image);
  EXPECT_EQ(WithoutDateAndSeal(Text(a.Image)), WithoutDateAndSeal(Text(c.Image)));
  EXPECT_TRUE(ValidateReportImage(c.Image));
}

TEST_F(ReportJob, NumbersTakeTheDecimalSeparatorOfTheLocale) {
  struct Case {
    const char* Locale;
    const char* Temperature;
    const char* Elapsed;
    const char* Date;
  };
  const Case cases[] = {
      {"ru_RU.UTF-8", "+45,0", "24,00", "13.12.2026"},
      {"en_US.UTF-8", "+45.0", "24.00", "12/13/2026"},
      {"C", "+45.0", "24.00", "12/13/26"},
  };
  for (const Case& c : cases) {
    // One missing locale skips the whole test before any report is built, so no case runs
    // half-checked.
    if (!LocaleInstalled(c.Locale)) GTEST_SKIP() << "locale " << c.Locale << " is not installed";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    RunRecords run = ViolatedRun();
    const SealedReport report = Build(run, Fixed(c.Locale));
    const auto file = dir_.Write("locale.pdf", report.Image);
    // Each expected string must appear as a whole word on the page.
    const auto words = BboxWords(file);
    FindWord(words, c.Temperature);
    FindWord(words, c.Elapsed);
    FindWord(words, c.Date);
    // Integers, the report number and the producer carry no separator.
    FindWord(words, "ab1d-07");
    EXPECT_EQ(InfoField(ToolOutput("pdfinfo", file), "Producer"), "Kelvarion-ZX v.1.0.129");
  }
}


// Records of random bytes, as a broken or foreign device might send: every
// report is still a well-formed, sealed PDF file.
TEST_F(ReportJob, RandomRecordsGiveWellFormedSealedFiles) {
  // A fixed seed makes the 50 random record sets the same on every run.
  std::mt19937 generator(20261214);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    RunRecords run;
    for (auto& b : run.Info.Bytes) b = static_cast<std::uint8_t>(byte(generator));
    for (auto& b : run.Settings.Bytes) b = static_cast<std::uint8_t>(byte(generator));
    for (auto& b : run.Counters.Bytes) b = static_cast<std::uint8_t>(byte(generator));
    // Every fourth set keeps a zone count the table can hold.
    if (i % 4 == 0) run.Settings.SetZoneCount(static_cast<std::uint8_t>(i % 9));
    const SealedReport report = Build(run);
    EXPECT_TRUE(ValidateReportImage(report.Image));
    const auto file = dir_.Write("random.pdf", report.Image);
    int status = -1;
    // qpdf's output is captured so it can be printed if the check fails.
    const std::string check = Shell("qpdf --check " + Quote(file) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << check;
  }
}

// The faces reach the PDF library through temporary files: when those cannot
// be written the job stops instead of producing a report without its text.
TEST_F(ReportJob, FacesThatCannotBeLoadedStopTheJob) {
  RunRecords run = ViolatedRun();
  bool stopped = false;
  {
    // With a 4096-byte file size limit, the fonts' temporary files cannot be written.
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Applied());
    try {
      Build(run);
    } catch (const ReportJobError& error) {
      // stopped stays false if Build returns normally or throws with any other message.
      stopped = std::string(error.what()) == "the report's fonts could not be loaded";
    }
  }
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace kzx::test
