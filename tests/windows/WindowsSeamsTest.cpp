// The Windows sides of the system seams, run under Wine: regional settings and
// local time, the atomic report save, reading a report, and the faces'
// temporary files. Paths with Cyrillic letters and spaces throughout, as a
// Russian user's files have.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include "RegionalSettings.h"
#include "ReportFile.h"
#include "ReportFormatter.h"
#include "ReportValidator.h"
#include "TemporaryFaceFile.h"

namespace kzx {
namespace {

namespace fs = std::filesystem;

// The UTF-8 bytes are copied into a plain string, which is how the code under test takes file
// names.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The path is built from a u8string, so the Cyrillic letters are turned into the right wide
// characters and do not pass through the ANSI code page.
fs::path FromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder whose name has Cyrillic letters and spaces, removed with
// everything in it at the end.
class CyrillicFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // A random number in the name keeps repeated or parallel runs from sharing a folder.
    folder_ = fs::temp_directory_path() / FromUtf8("Отчёты за декабрь " + std::to_string(random()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Errors are ignored so that cleanup can never throw from TearDown.
    fs::remove_all(folder_, ignored);
  }
  // directory_iterator has no set order, so the tests compare only single-entry lists or counts.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(Utf8(entry.path().filename()));
    return names;
  }
  fs::path folder_;
};

// 2026-12-14 06:05:00 UTC.
constexpr std::time_t kMoment = 1797228300;

struct RegionCase {
  const char* Locale;
  const char* Number;
  const char* Date;
};

class Regions : public ::testing::TestWithParam<RegionCase> {};

// The Russian and German settings give a decimal comma and day.month.year. English and an unknown
// locale give a period and month/day/year. Every case uses ':' as the time separator.
TEST_P(Regions, NumbersAndDatesFollowTheLocale) {
  const RegionCase& c = GetParam();
  const RegionalSettings settings(c.Locale);
  EXPECT_EQ(settings.Number("%.2f", 24.0), c.Number);
  std::tm date{};
  // tm_year counts from 1900 and tm_mon starts at zero, so 11 is December.
  date.tm_year = 2026 - 1900;
  date.tm_mon = 11;
  date.tm_mday = 14;
  EXPECT_EQ(settings.ShortDate(date), c.Date);
  EXPECT_EQ(settings.TimeSeparator(), ':');
}

INSTANTIATE_TEST_SUITE_P(Table, Regions,
                         ::testing::Values(RegionCase{"ru_RU.UTF-8", "24,00", "14.12.2026"},
                                           RegionCase{"en_US.UTF-8", "24.00", "12/14/2026"},
                                           RegionCase{"de_DE", "24,00", "14.12.2026"},
                                           RegionCase{"xx_NO.SUCH-LOCALE", "24.00", "12/14/2026"}));

// The test runs with LANG=ru_RU.UTF-8 and TZ=Asia/Kolkata, which Wine turns
// into the user's regional settings and time zone.
TEST(RegionalSettings, EmptyNameIsTheUsersOwnSettingsAndZone) {
  // The clock lambda pins "now" to kMoment. 06:05 UTC plus the +5:30 zone gives 11:35 on the same
  // day.
  const ReportFormatter user(ReportFormat{"", [] { return kMoment; }});
  // The format %+5.1f always shows the sign and pads to five characters, so -0.5 becomes " -0,5"
  // with the Russian decimal comma.
  EXPECT_EQ(user.Number("%+5.1f", -0.5), " -0,5");
  EXPECT_EQ(user.DateTime(static_cast<std::uint32_t>(kMoment)), "14.12.2026 11:35");
  EXPECT_EQ(user.TimeZone(), "GMT+05:30");
  long offset = 0;
  const std::tm local = LocalTime(kMoment, &offset);
  // The offset is seconds east of UTC: 5 × 3600 + 30 × 60 = 19800.
  EXPECT_EQ(offset, 5 * 3600 + 30 * 60);
  EXPECT_EQ(local.tm_hour, 11);
  EXPECT_EQ(local.tm_min, 35);
}

using ReportSave = CyrillicFolder;

// Keep refuses an existing name with EEXIST and leaves its contents alone, while Replace
// overwrites them. The final listing shows that no temporary files are left in the folder.
TEST_F(ReportSave, NewReplacedAndKeptFilesByUtf8Names) {
  const std::string target = Utf8(folder_ / FromUtf8("Отчёт за декабрь.pdf"));
  WriteReportFile(target, Bytes("first"), ExistingFile::Keep);
  EXPECT_EQ(Contents(FromUtf8(target)), "first");
  try {
    WriteReportFile(target, Bytes("second"), ExistingFile::Keep);
    ADD_FAILURE() << "an existing file was replaced";
  } catch (const ReportWriteError& e) {
    EXPECT_EQ(e.Error(), EEXIST);
    // The message has the form "cannot save ", the UTF-8 path, ": ", then the system's text for
    // the error.
    EXPECT_EQ(std::string(e.what()), "cannot save " + target + ": File exists");
  }
  EXPECT_EQ(Contents(FromUtf8(target)), "first");
  WriteReportFile(target, Bytes("third"), ExistingFile::Replace);
  EXPECT_EQ(Contents(FromUtf8(target)), "third");
  EXPECT_EQ(Names(), std::vector<std::string>{"Отчёт за декабрь.pdf"});
}

// Eight threads race to save under one name with Keep. Exactly one may succeed, the file must hold
// that writer's bytes, and no temporary files may be left over.
TEST_F(ReportSave, OnlyOneOfManyKeepingWritersGetsTheName) {
  const std::string target = Utf8(folder_ / FromUtf8("Гонка.pdf"));
  std::vector<int> won(8, 0);
  std::vector<std::thread> writers;
  for (std::size_t i = 0; i < won.size(); ++i) {
    writers.emplace_back([&, i] {
      try {
        // The index is captured by value, so each writer's bytes differ and the winner can be
        // identified from the file's contents.
        WriteReportFile(target, Bytes("writer " + std::to_string(i)), ExistingFile::Keep);
        // Each thread writes only its own slot, so the threads share no element.
        won[i] = 1;
      } catch (const ReportWriteError&) {
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  int winners = 0;
  for (std::size_t i = 0; i < won.size(); ++i) {
    if (won[i] == 1) {
      ++winners;
      EXPECT_EQ(Contents(FromUtf8(target)), "writer " + std::to_string(i));
    }
  }
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(Names().size(), 1u);
}

// A missing parent folder gives ENOENT and a folder as the target gives EISDIR. Neither may leave
// a partial or temporary file behind.
TEST_F(ReportSave, TargetsThatCannotBeWrittenFailWithTheirReasonAndLeaveNothing) {
  fs::create_directory(folder_ / FromUtf8("Папка"));
  const struct {
    std::string Path;
    int Error;
  } cases[] = {
      {Utf8(folder_ / FromUtf8("Нет такой папки") / "a.pdf"), ENOENT},
      {Utf8(folder_ / FromUtf8("Папка")), EISDIR},
  };
  for (const auto& c : cases) {
    try {
      WriteReportFile(c.Path, Bytes("x"), ExistingFile::Replace);
      ADD_FAILURE() << c.Path << " was written";
    } catch (const ReportWriteError& e) {
      EXPECT_EQ(e.Error(), c.Error) << c.Path << ": " << e.what();
    }
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"Папка"});
  EXPECT_TRUE(fs::is_empty(folder_ / FromUtf8("Папка")));
}

using ReportRead = CyrillicFolder;

TEST_F(ReportRead, FilesAreReadByUtf8NamesAndFailuresNameTheirReason) {
  const std::string report = Utf8(folder_ / FromUtf8("Отчёт за декабрь.pdf"));
  WriteReportFile(report, Bytes("%PDF-1.3 no seal"), ExistingFile::Keep);
  // A readable file without a seal does not throw; it just fails validation.
  EXPECT_FALSE(ValidateReportFile(report));
  const struct {
    std::string Path;
    std::string Message;
  } cases[] = {
      {Utf8(folder_ / FromUtf8("Нет такого.pdf")), "cannot open: No such file or directory"},
      {Utf8(folder_), "is a directory"},
  };
  for (const auto& c : cases) {
    try {
      ValidateReportFile(c.Path);
      ADD_FAILURE() << c.Path << " was read";
    } catch (const ReportReadError& e) {
      // The read errors carry only the reason, without the path, unlike the save errors.
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

// Points the user's temporary folder (TMP comes first) at `folder` for the
// test's length.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const fs::path& folder) {
    wchar_t saved[MAX_PATH + 1];
    // If the value does not fit, GetEnvironmentVariableW returns the size needed, which is over
    // MAX_PATH. It returns 0 when TMP is unset or empty, so in those cases nothing is saved.
    const DWORD length = GetEnvironmentVariableW(L"TMP", saved, MAX_PATH + 1);
    had_ = length > 0 && length <= MAX_PATH;
    if (had_) saved_.assign(saved, length);
    SetEnvironmentVariableW(L"TMP", folder.c_str());
  }
  // A null value deletes TMP, so a variable that was not saved is removed again.
  ~ScopedTemporaryFolder() { SetEnvironmentVariableW(L"TMP", had_ ? saved_.c_str() : nullptr); }
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  bool had_ = false;
  std::wstring saved_;
};

using FaceFiles = CyrillicFolder;

// The test runs with the English ANSI code page, which has no Cyrillic: the
// C library can open the file only by its short name.
TEST_F(FaceFiles, FolderOutsideTheAnsiCodePageIsReachedByTheShortName) {
  const ScopedTemporaryFolder temporary(folder_);
  const std::vector<std::uint8_t> face = Bytes("face bytes");
  TemporaryFaceFile file;
  ASSERT_TRUE(file.Create(face));
  // Every byte of the returned path is below 0x80, so the path stays intact in the English ANSI
  // code page.
  for (const char c : file.OpenPath()) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << file.OpenPath();
  ASSERT_EQ(Names().size(), 1u);
  std::FILE* opened = std::fopen(file.OpenPath().c_str(), "rb");
  ASSERT_NE(opened, nullptr) << file.OpenPath();
  char read[32] = {};
  // The buffer starts zeroed, so the ten bytes read form a terminated string for the next
  // comparison.
  EXPECT_EQ(std::fread(read, 1, sizeof read, opened), face.size());
  EXPECT_EQ(std::string(read), "face bytes");
  // Held open by the C library, the name cannot go yet; once closed, it goes.
  EXPECT_FALSE(file.Remove());
  std::fclose(opened);
  EXPECT_TRUE(file.Remove());
  EXPECT_TRUE(Names().empty());
}

TEST_F(FaceFiles, DestructionRemovesTheFileAndAMissingFolderFailsCleanly) {
  {
    const ScopedTemporaryFolder temporary(folder_);
    TemporaryFaceFile file;
    ASSERT_TRUE(file.Create(Bytes("x")));
    EXPECT_EQ(Names().size(), 1u);
  }
  EXPECT_TRUE(Names().empty());
  // This folder is never created, so Create has to fail and leave OpenPath empty.
  const ScopedTemporaryFolder missing(folder_ / FromUtf8("Нет такой папки"));
  TemporaryFaceFile file;
  EXPECT_FALSE(file.Create(Bytes("x")));
  EXPECT_TRUE(file.OpenPath().empty());
}

}  // namespace
}  // namespace kzx
