/*
 * Checks the identity block at the top of a report: the serial text, the report number built from
 * serial and run number, and the label/value pairs ending with the indicator word. It also checks
 * the status kind, the five contact lines, and SafeFileName, which turns a Windows-1251 report
 * number into a UTF-8 file name. Serial bytes come straight from the device, so the tables include
 * control bytes, path characters and Cyrillic letters.
 */
#include "ReportHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFileName.h"
#include "TestSupport.h"

namespace kzx {
namespace {

using test::Cp;

// The hardware version is fixed at 3 and the run state defaults to 0, so each test changes only
// what it checks.
DeviceInfo Device(std::array<std::uint8_t, 4> serial, std::uint16_t run, std::uint8_t state = 0) {
  DeviceInfo info;
  info.SetSerialNumber(serial);
  info.SetRunNumber(run);
  info.SetHardwareVersion(3);
  info.SetRunState(state);
  return info;
}

struct SerialCase {
  const char* Name;
  std::array<std::uint8_t, 4> Serial;
  std::uint16_t Run;
  std::string SerialText;    // Windows-1251
  std::string ReportNumber;  // Windows-1251
};

class Serials : public ::testing::TestWithParam<SerialCase> {};

TEST_P(Serials, SerialTextAndReportNumber) {
  const SerialCase& c = GetParam();
  const DeviceInfo info = Device(c.Serial, c.Run);
  EXPECT_EQ(SerialText(info), c.SerialText);
  EXPECT_EQ(ReportNumber(info), c.ReportNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Serials,
    ::testing::Values(SerialCase{"CapitalsToSmall", {'A', 'B', '1', 'D'}, 7, "ab1d", "ab1d-07"},
                      SerialCase{"RunNumberZero", {'A', 'B', '1', 'D'}, 0, "ab1d", "ab1d-00"},
                      SerialCase{"RunNumberMax", {'A', 'B', '1', 'D'}, 65535, "ab1d", "ab1d-65535"},
                      SerialCase{"ThreeDigits", {'A', '1', 'B', '2'}, 123, "a1b2", "a1b2-123"},
                      SerialCase{"SmallLettersAndPunctuationStay", {'z', 'q', '-', '_'}, 12, "zq-_", "zq-_-12"},
                      // Cyrillic capitals Ж and Я (0xC6, 0xDF) are not ASCII and stay capitals.
                      SerialCase{"CyrillicUnchanged", {0xC6, 0xDF, 0xE6, 'Z'}, 5, "\xC6\xDF\xE6z", "\xC6\xDF\xE6z-05"},
                      SerialCase{"NonPrintingBytesShowAsQuestionMarks", {0x00, 0x1F, 0x7F, 0x98}, 1, "????", "????" "-01"},
                      SerialCase{"PathCharactersPrintAsSent", {'.', '.', '/', 'X'}, 9, "../x", "../x-09"}),
    [](const auto& param) { return std::string(param.param.Name); });

// Run state 1 prints "OK" and gives status kind 0.
TEST(IdentityPairs, EnglishOkRun) {
  const DeviceInfo info = Device({'A', '1', 'B', '2'}, 7, 1);
  EXPECT_EQ(IdentityPairs(info, InterfaceTexts(Language::English)),
            (std::vector<std::string>{"Hardware: ", "03", "Serial: ", "a1b2", "Report No: ", "a1b2-07", "Indicator: ",
                                      "OK"}));
  EXPECT_EQ(StatusKind(info), 0);
}

// Run state 3 prints the violation word and gives status kind 1. A three-digit hardware version
// prints as it is.
TEST(IdentityPairs, RussianViolatedRun) {
  DeviceInfo info = Device({'A', '1', 'B', '2'}, 7, 3);
  info.SetHardwareVersion(200);
  EXPECT_EQ(IdentityPairs(info, InterfaceTexts(Language::Russian)),
            (std::vector<std::string>{Cp("Аппаратное исполнение: "), "200", Cp("Серийный номер: "), "a1b2",
                                      Cp("Номер отчета: "), "a1b2-07", Cp("Индикатор: "), Cp("НАРУШЕНИЕ")}));
  EXPECT_EQ(StatusKind(info), 1);
}

TEST(IdentityPairs, HardwareVersionHasAtLeastTwoDigits) {
  DeviceInfo info = Device({'A', '1', 'B', '2'}, 7);
  info.SetHardwareVersion(5);
  EXPECT_EQ(IdentityPairs(info, InterfaceTexts(Language::English))[1], "05");
}

// The contact lines come in table order, IDS_26 to IDS_30, each converted to the code page.
TEST(HeaderLines, FiveContactLinesInTableOrder) {
  const std::vector<std::string> lines = HeaderLines(InterfaceTexts(Language::Russian));
  ASSERT_EQ(lines.size(), 5u);
  const char* ids[] = {"IDS_26", "IDS_27", "IDS_28", "IDS_29", "IDS_30"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i], Cp(InterfaceTexts(Language::Russian).GetTextOrDefault(ids[i])));
  EXPECT_EQ(lines[0].find('?'), std::string::npos);  // the quotation marks exist in the code page
}

struct FileNameCase {
  const char* Name;
  std::string ReportNumber;  // Windows-1251
  std::string FileName;      // UTF-8
};

class SafeFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SafeFileNames, StaysInsideTheDialogsFolder) {
  EXPECT_EQ(SafeFileName(GetParam().ReportNumber), GetParam().FileName);
}

// Each byte that could lead out of the folder or break a name on some system becomes '_', one for
// one, so lengths are kept. This covers slashes, backslashes, NUL, control bytes, wildcards and
// reserved characters. Only leading dots are replaced, so "." and ".." become underscores while
// inner and trailing dots stay. An empty number becomes "_", and Cyrillic bytes are converted to
// UTF-8. The NUL case builds its string with an explicit length so the embedded byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeFileNames,
    ::testing::Values(FileNameCase{"Ordinary", "a1b2-07", "a1b2-07"},
                      FileNameCase{"CyrillicBecomesUtf8", "\xC6\xDF\xE6z-05", "ЖЯжz-05"},
                      FileNameCase{"Slash", "../x-09", "___x-09"},
                      FileNameCase{"Backslash", "..\\x-09", "___x-09"},
                      FileNameCase{"AbsolutePath", "/etc-01", "_etc-01"},
                      FileNameCase{"Nul", std::string("a\0b-01", 6), "a_b-01"},
                      FileNameCase{"ControlBytes", "\x01\n\x7F\x98-01", "____-01"},
                      FileNameCase{"LeadingDots", "..ab-01", "__ab-01"},
                      FileNameCase{"InnerDotsStay", "a.b.-01", "a.b.-01"},
                      FileNameCase{"Dot", ".", "_"},
                      FileNameCase{"DotDot", "..", "__"},
                      FileNameCase{"Empty", "", "_"},
                      FileNameCase{"Wildcards", "a*b?-01", "a_b_-01"},
                      FileNameCase{"ReservedOnOtherSystems", "a:\"<>|-01", "a_____-01"}),
    [](const auto& param) { return std::string(param.param.Name); });

// The printed number keeps '/' and '.'. The file name replaces '?' and '/' but keeps the dot,
// which is no longer leading, so "?/.a-03" becomes "__.a-03".
TEST(SafeFileName, NonPrintingSerialGivesAUsableName) {
  const DeviceInfo info = Device({0x00, '/', '.', 'A'}, 3);
  EXPECT_EQ(ReportNumber(info), "?/.a-03");
  EXPECT_EQ(SafeFileName(ReportNumber(info)), "__.a-03");
}

}  // namespace
}  // namespace kzx
