// Saving a report: a complete file or none, an existing file replaced in one
// step or kept, and nothing left behind when saving fails.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "ReportFile.h"

namespace kzx::test {
namespace {

namespace fs = std::filesystem;

// Copies each character of text as one byte, so a file's contents can later be compared with the
// same string.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists only the entries directly inside folder, so a temporary file left next to the report would
// show up as an extra name.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The errno value of a failing WriteReportFile, 0 when it succeeds; its
// message in *message.
int SaveError(const fs::path& path, const std::vector<std::uint8_t>& bytes, ExistingFile existing,
              std::string* message = nullptr) {
  try {
    WriteReportFile(path.string(), bytes, existing);
    return 0;
  } catch (const ReportWriteError& error) {
    // Every failure must name the exact path that was requested, in the same string form that was
    // passed in.
    EXPECT_EQ(error.Path(), path.string());
    if (message != nullptr) *message = error.what();
    return error.Error();
  }
}

// Each test gets its own TempDir in dir_, and all files are written under dir_.Path().
class ReportFile : public ::testing::Test {
 protected:
  // Puts a file that stands for an earlier saved report under name in the test folder and returns
  // its full path, so tests can check whether it survives.
  fs::path Existing(const std::string& name, const std::string& text = "the report saved before") {
    const fs::path path = dir_.Path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  TempDir dir_;
};

TEST_F(ReportFile, NewFileHoldsTheBytesWithTheUsualPermissions) {
  // The umask is fixed at 022 so that the expected mode 0644 does not depend on the umask the
  // tests happen to run under. The old mask is restored right after the write.
  const mode_t old = ::umask(022);
  const fs::path path = dir_.Path() / "ab1d-07.pdf";
  WriteReportFile(path.string(), Bytes("%PDF-1.3 report"));
  ::umask(old);
  EXPECT_EQ(Contents(path), "%PDF-1.3 report");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
  // sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  // Only the target name may remain, which proves no temporary file was left behind.
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"ab1d-07.pdf"});
}

TEST_F(ReportFile, EmptyReportAndRelativeNameInTheCurrentFolder) {
  const fs::path old = fs::current_path();
  // A bare file name must resolve against the current directory, so the write runs from inside
  // dir_. The test moves back before checking, and the {} argument makes the report empty, yet the
  // file must still exist with size 0.
  fs::current_path(dir_.Path());
  WriteReportFile("relative.pdf", {});
  fs::current_path(old);
  EXPECT_TRUE(fs::exists(dir_.Path() / "relative.pdf"));
  EXPECT_EQ(fs::file_size(dir_.Path() / "relative.pdf"), 0u);
}

TEST_F(ReportFile, ReplaceTakesThePlaceOfAnExistingFile) {
  const fs::path path = Existing("ab1d-07.pdf");
  WriteReportFile(path.string(), Bytes("new"), ExistingFile::Replace);
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"ab1d-07.pdf"});
}

TEST_F(ReportFile, KeepRefusesAnExistingFileAndLeavesItAsItWas) {
  const fs::path path = Existing("ab1d-07.pdf");
  std::string message;
  // Keep must refuse an existing name with EEXIST. The message has the form "cannot save <path>:
  // <strerror text>", the old contents stay, and no extra file appears.
  EXPECT_EQ(SaveError(path, Bytes("new"), ExistingFile::Keep, &message), EEXIST);
  EXPECT_EQ(message, "cannot save " + path.string() + ": " + std::strerror(EEXIST));
  EXPECT_EQ(Contents(path), "the report saved before");
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"ab1d-07.pdf"});

  const fs::path fresh = dir_.Path() / "fresh.pdf";
  // The same mode still writes normally when the name is free.
  EXPECT_EQ(SaveError(fresh, Bytes("new"), ExistingFile::Keep), 0);
  EXPECT_EQ(Contents(fresh), "new");
}

TEST_F(ReportFile, OnlyOneOfManyKeepingWritersGetsTheName) {
  const fs::path path = dir_.Path() / "race.pdf";
  std::atomic<int> saved{0};
  std::atomic<int> refused{0};
  std::vector<std::thread> writers;
  // Eight threads race to create the same name with Keep, so exactly one may win and the other
  // seven must get EEXIST.
  for (int i = 0; i < 8; ++i) {
    writers.emplace_back([&, i] {
      const int error = SaveError(path, Bytes("writer " + std::to_string(i)), ExistingFile::Keep);
      (error == 0 ? saved : refused)++;
      // Any other errno fails the test, and its strerror text is printed.
      EXPECT_TRUE(error == 0 || error == EEXIST) << std::strerror(error);
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(saved.load(), 1);
  EXPECT_EQ(refused.load(), 7);
  // The file must start with "writer ", so one thread's text is there, whichever thread won.
  EXPECT_EQ(Contents(path).rfind("writer ", 0), 0u);
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"race.pdf"});
}

TEST_F(ReportFile, TargetsThatCannotBeWrittenFailWithTheirReason) {
  const fs::path existing = Existing("ab1d-07.pdf");
  fs::create_directory(dir_.Path() / "folder");
  struct Case {
    const char* Name;
    fs::path Path;
    int Error;
  };
  // "name ends in a slash" builds a path with a trailing separator, so its filename() is empty.
  const Case cases[] = {
      {"parent is a file", existing / "x.pdf", ENOTDIR},
      {"parent is missing", dir_.Path() / "missing" / "x.pdf", ENOENT},
      {"target is a folder", dir_.Path() / "folder", EISDIR},
      {"name ends in a slash", dir_.Path() / "folder" / "", EISDIR},
  };
  for (const Case& c : cases) {
    for (ExistingFile mode : {ExistingFile::Replace, ExistingFile::Keep}) {
      SCOPED_TRACE(std::string(c.Name) + (mode == ExistingFile::Keep ? ", keep" : ", replace"));
      std::string message;
      const int error = SaveError(c.Path, Bytes("new"), mode, &message);
      // With Keep, a target that names an existing folder counts as a taken name and gives EEXIST.
      // The trailing-slash case has an empty filename(), so it is excluded here and still expects
      // EISDIR.
      if (mode == ExistingFile::Keep && c.Error == EISDIR && !c.Path.filename().empty()) {
        EXPECT_EQ(error, EEXIST);  // the folder's name is taken
      } else {
        EXPECT_EQ(error, c.Error) << message;
      }
      EXPECT_NE(message.find(c.Path.string()), std::string::npos) << message;
      // After every failed case, in either mode, the existing file, the two folder entries and the
      // empty subfolder must all be exactly as before.
      EXPECT_EQ(Contents(existing), "the report saved before");
      EXPECT_EQ(Names(dir_.Path()), (std::set<std::string>{"ab1d-07.pdf", "folder"}));
      EXPECT_TRUE(fs::is_empty(dir_.Path() / "folder"));
    }
  }
}

TEST_F(ReportFile, FailureInTheMiddleOfWritingKeepsTheExistingFile) {
  const fs::path path = Existing("ab1d-07.pdf");
  int error = 0;
  {
    // The limit object lives only inside the braces, around the failing write. The ASSERT stops
    // the test if the limit could not be set.
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Applied());
    // 100000 bytes is far more than the 4096-byte limit, so the write fails partway through with
    // EFBIG, and the old file must stay intact.
    error = SaveError(path, std::vector<std::uint8_t>(100000, 'x'), ExistingFile::Replace);
  }

  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Contents(path), "the report saved before");
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"ab1d-07.pdf"});
}

TEST_F(ReportFile, ReadOnlyFolderKeepsTheExistingFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  const fs::path path = Existing("ab1d-07.pdf");
  // With read and execute only, no entry can be created or renamed in the folder, even though the
  // existing file itself is still writable. The permissions are restored before the checks.
  fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const int error = SaveError(path, Bytes("new"), ExistingFile::Replace);
  fs::permissions(dir_.Path(), fs::perms::owner_all);
  EXPECT_EQ(error, EACCES);
  // The old contents stay, so the report was not written over the existing file in place.
  EXPECT_EQ(Contents(path), "the report saved before");
}

}  // namespace
}  // namespace kzx::test
