// kelvarion-zx-cli validate: one line per file and the exit code of the worst.

#include <gtest/gtest.h>

#include "CommandRunner.h"
#include "ReportSeal.h"
#include "SealFixtures.h"

namespace kzx {
namespace {

using test::Quote;

// Every test gets three files in a fresh folder: a sealed report, a copy with one byte changed,
// and a path that is never created.
class ValidateCliTest : public testing::Test {
 protected:
  void SetUp() override {
    test::Bytes image = test::PlaceholderReport();
    SealReportImage(image.data(), image.size());
    // The space in this name checks that the validate command line quotes its arguments.
    valid_ = dir_.Write("valid report.pdf", image);
    // Flipping the lowest bit of the second-to-last byte keeps the file readable but breaks the
    // seal, so it reports invalid rather than error.
    image[image.size() - 2] ^= 1;
    invalid_ = dir_.Write("invalid.pdf", image);
    missing_ = (dir_.Path() / "missing.pdf").string();
  }

  // Every path is quoted separately, so names with spaces reach the program as single arguments.
  test::CommandResult Validate(const std::vector<std::string>& files) const {
    std::string line = Quote(KZX_CLI_PATH) + " validate";
    for (const auto& file : files) line += " " + Quote(file);
    return test::RunCommand(line);
  }

  test::TempDir dir_;
  std::string valid_, invalid_, missing_;
};

TEST_F(ValidateCliTest, AllValidExitsZero) {
  // Passing the same file twice gives two lines, so arguments are neither merged nor deduplicated.
  const auto result = Validate({valid_, valid_});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, valid_ + ": valid\n" + valid_ + ": valid\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ValidateCliTest, AnyInvalidExitsOne) {
  const auto result = Validate({valid_, invalid_});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, valid_ + ": valid\n" + invalid_ + ": invalid\n");
}

// Exit code 2 outranks the 1 from the invalid file. Validation continues past each error, and the
// output lines stay in argument order.
TEST_F(ValidateCliTest, AnyUnreadableExitsTwoAndGoesOn) {
  const auto result = Validate({missing_, invalid_, dir_.Path().string(), valid_});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, missing_ + ": error: cannot open: No such file or directory\n" + invalid_ +
                            ": invalid\n" + dir_.Path().string() + ": error: is a directory\n" +
                            valid_ + ": valid\n");
}

// With no file arguments, the command exits with 64, prints nothing on standard output and writes
// the usage text to standard error.
TEST_F(ValidateCliTest, NoFilesIsAUsageError) {
  const auto result = Validate({});
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("Usage: kelvarion-zx-cli validate FILE..."), std::string::npos);
}

}  // namespace
}  // namespace kzx
