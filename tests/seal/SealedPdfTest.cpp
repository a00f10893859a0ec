// A sealed report is still a well-formed PDF whose document information holds
// the seal entry, as independent PDF tools see it.

#include <gtest/gtest.h>

#include "CommandRunner.h"
#include "ReportSeal.h"
#include "SealFixtures.h"

namespace kzx {
namespace {

using test::RunCommand;
using test::Quote;

// Each test gets its own temporary folder through dir_, and SetUp skips the whole suite when the
// build recorded no path for either outside tool.
class SealedPdfTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KZX_QPDF_PATH).empty() || std::string(KZX_PDFINFO_PATH).empty()) {
      GTEST_SKIP() << "qpdf or pdfinfo not installed";
    }
  }
  test::TempDir dir_;
};

TEST_F(SealedPdfTest, SealKeepsTheFileWellFormed) {
  test::Bytes image = test::PlaceholderReport();
  const std::string unsealed = dir_.Write("unsealed.pdf", image);
  // The image is sealed in place, so the unsealed copy has to be written before this call.
  // Checking both copies means a qpdf failure on the sealed copy alone points at the seal.
  SealReportImage(image.data(), image.size());
  const std::string sealed = dir_.Write("sealed.pdf", image);

  for (const std::string& path : {unsealed, sealed}) {
    const auto check = RunCommand(std::string(KZX_QPDF_PATH) + " --check " + Quote(path));
    EXPECT_EQ(check.exitCode, 0) << path << "\n" << check.out << check.err;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos)
        << check.out;
  }
}

TEST_F(SealedPdfTest, InformationHoldsTheSealInsteadOfKeywords) {
  test::Bytes image = test::PlaceholderReport();
  SealReportImage(image.data(), image.size());
  // The seal value is read straight from the bytes: 16 characters starting 11 bytes past the start
  // of the key, which skips the nine-character key and the two bytes after it.
  const std::string seal = test::ToText(image).substr(test::OffsetOf(image, "/Zidoriro") + 11, 16);
  const std::string path = dir_.Write("sealed.pdf", image);

  // The -custom option makes pdfinfo list the document information's custom keys along with the
  // standard ones, so the seal key shows up next to Title.
  const auto info = RunCommand(std::string(KZX_PDFINFO_PATH) + " -custom " + Quote(path));
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("Zidoriro:"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find(seal), std::string::npos) << info.out;
  // The seal takes the place of any Keywords entry, while the placeholder's title survives sealing
  // unchanged.
  EXPECT_EQ(info.out.find("Keywords:"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Title:           a1b2-07"), std::string::npos) << info.out;
}

}  // namespace
}  // namespace kzx
