/*
 * Checks what TpdfReport writes by reading the saved bytes back with independent tools. Each case
 * builds a report through the ReportFixture page, the sample-report helpers or its own TpdfReport,
 * saves it to memory, writes it into the fixture's temporary directory and asks qpdf, pdffonts,
 * pdfinfo, pdftotext or pdftoppm about it. Geometry is given in millimetres from the page's
 * top-left corner and compared in points, through Pt, PdfY and Baseline, with the content
 * operations or word boxes the tools report. A last case checks HasSoundTableDirectory on cut and
 * retagged face bytes.
 */
#include "ReportFixture.h"
#include "SampleReport.h"

#include "FaceLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace kzx::test {
namespace {

using namespace std::chrono;

class Document : public ReportFixture {};

TEST_F(Document, FullReportPassesQpdfAndEmbedsThreeTrueTypeFaces) {
  auto report = MakeSampleReport();
  DrawSampleReport(*report);
  const auto file = dir_.Write("full.pdf", report->SaveToMemory());

  int status = -1;
  // The shell line merges stderr into the captured text, so a failing check shows qpdf's own
  // complaint in the message.
  const std::string check = Shell("qpdf --check " + Quote(file) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << check;
  EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;

  const std::string fonts = ToolOutput("pdffonts", file);
  // Each pattern starts at the '+' that ends a subset tag and ends with a space, so the regular
  // face's pattern cannot match the bold or italic rows, whose names go on with a hyphen.
  for (const char* face : {"+LiberationMono ", "+LiberationMono-Bold,Bold ", "+LiberationMono-Italic,Italic "}) {
    const auto line = fonts.find(face);
    ASSERT_NE(line, std::string::npos) << face << " missing from\n" << fonts;
    // The row runs from the name to the end of its line; on the last line find returns npos and
    // the subtraction still yields the rest of the text.
    const std::string row = fonts.substr(line, fonts.find('\n', line) - line);
    EXPECT_NE(row.find("TrueType"), std::string::npos) << row;
    EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
  }

  const std::string info = ToolOutput("pdfinfo", file);
  EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
}

// The faces are cut down to the report encoding's characters; the page must
// not tell: same pixels, same text at the same places, same font dictionaries
// and names, only the embedded programs smaller.
TEST_F(Document, SubsetFacesDrawTheSamePageAsWholeFaces) {
  if (!ToolAvailable("pdftoppm") || !ToolAvailable("jq")) GTEST_SKIP() << "pdftoppm or jq is not installed";
  std::vector<std::uint8_t> images[2];
  std::filesystem::path files[2];
  for (FaceForm form : {FaceForm::Subset, FaceForm::Whole}) {
    const int i = form == FaceForm::Subset ? 0 : 1;
    auto report = MakeSampleReport(8, form);
    // Both forms get the same pinned clock, so the two documents differ only in their face form.
    report->Clock = [] { return sys_days{2026y / December / 15} + 12h; };
    DrawSampleReport(*report);
    images[i] = report->SaveToMemory();
    files[i] = dir_.Write(i == 0 ? "subset.pdf" : "whole.pdf", images[i]);
  }
  const std::string pixels = RenderedPage(files[0], dir_.Path());
  ASSERT_FALSE(pixels.empty());
  // EXPECT_TRUE with a short message keeps gtest from printing two whole binary images when they
  // differ.
  EXPECT_TRUE(pixels == RenderedPage(files[1], dir_.Path())) << "the pages differ in their pixels";

  const auto subsetWords = BboxWords(files[0]);
  const auto wholeWords = BboxWords(files[1]);
  ASSERT_EQ(subsetWords.size(), wholeWords.size());
  for (std::size_t i = 0; i < subsetWords.size(); ++i) {
    EXPECT_EQ(subsetWords[i].Text, wholeWords[i].Text);
    // Exact equality is meant: the same layout read by the same tool must print the same
    // coordinates.
    EXPECT_EQ(subsetWords[i].XMin, wholeWords[i].XMin) << subsetWords[i].Text;
    EXPECT_EQ(subsetWords[i].YMax, wholeWords[i].YMax) << subsetWords[i].Text;
  }
  EXPECT_EQ(FontDictionaries(files[0]), FontDictionaries(files[1]));
  EXPECT_EQ(ToolOutput("pdffonts", files[0]), ToolOutput("pdffonts", files[1]));
  // The subset file must be less than half the size of the whole-face file.
  EXPECT_LT(images[0].size() * 2, images[1].size());
}

// Any text of a report is Windows-1251 bytes: every code with a character, in
// every face, must look and read the same as with the whole faces. DEL and the
// unassigned 0x98 have none; report texts never hold them.
TEST_F(Document, EveryCharacterOfTheEncodingLooksTheSameInBothFaceForms) {
  if (!ToolAvailable("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  std::string pages[2][2];
  for (FaceForm form : {FaceForm::Subset, FaceForm::Whole}) {
    const int i = form == FaceForm::Subset ? 0 : 1;
    TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                      ResourceBytes(ResourceId::ItalicFont), form);
    HPDF_Page page = report.AddPage();
    float y = 20.0f;
    for (const char* face : {report.RegularFontName, report.BoldFontName, report.ItalicFontName}) {
      ASSERT_NE(face, nullptr);
      HPDF_Page_SetFontAndSize(page, report.Font(face), 14.0f);
      // Seven lines of 32 codes each, from 0x20 up to 0xFF; the 0x60 and 0x80 lines drop DEL and
      // 0x98 and hold 31 characters. Each face takes seven 7 mm steps plus a 7 mm gap, so the
      // three faces end 168 mm below the start at 20 mm.
      for (int first = 0x20; first < 0x100; first += 0x20) {
        std::string line;
        for (int code = first; code < first + 0x20; ++code) {
          if (code != 0x7F && code != 0x98) line += static_cast<char>(code);
        }
        report.DrawText(AlignLeft, false, 15.0f, y, line);
        y += 7.0f;
      }
      y += 7.0f;
    }
    const auto file = dir_.Write(i == 0 ? "codes-subset.pdf" : "codes-whole.pdf", report.SaveToMemory());
    pages[i][0] = RenderedPage(file, dir_.Path());
    // Text goes to standard output ("-") so the two extractions can be compared as strings.
    pages[i][1] = Shell("pdftotext -enc UTF-8 " + Quote(file) + " -");
  }
  ASSERT_FALSE(pages[0][0].empty());
  EXPECT_TRUE(pages[0][0] == pages[1][0]) << "the pages differ in their pixels";
  EXPECT_EQ(pages[0][1], pages[1][1]);
  // The 0xC0 line holds the Windows-1251 capitals in code order, so it must read back as the whole
  // alphabet in one run.
  EXPECT_NE(pages[0][1].find("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), std::string::npos) << pages[0][1];
}

TEST_F(Document, InformationIsTakenFromTheBackOfTheList) {
  struct Case {
    const char* Name;
    std::vector<std::string> Items;
    std::string Title, Producer, Keywords;
  };
  // Items are read from the back: the last becomes the title, the one before it the producer, the
  // one before that the keywords; with fewer items the producer falls back to the library's
  // default and the other fields stay absent.
  const std::vector<Case> cases = {
      {"three texts", {"KEYS", "Maker tool", "report-01"}, "report-01", "Maker tool", "KEYS"},
      {"two texts", {"Maker tool", "report-01"}, "report-01", "Maker tool", ""},
      {"one text", {"report-01"}, "report-01", "Haru Free PDF Library 2.3.0", ""},
      {"no texts", {}, "", "Haru Free PDF Library 2.3.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                      ResourceBytes(ResourceId::ItalicFont));
    report.AddPage();
    report.SetDocumentInfo(c.Items);
    const std::string info = ToolOutput("pdfinfo", dir_.Write("info.pdf", report.SaveToMemory()));
    // Finds "Key:" in pdfinfo's output, skips the padding spaces after the colon and returns the
    // rest of that line; an absent field reads as an empty string, which is how the cases expect a
    // title or keywords that were not set.
    auto field = [&](const std::string& key) {
      const auto at = info.find(key + ":");
      if (at == std::string::npos) {
        return std::string();
      }
      const auto value = info.find_first_not_of(' ', at + key.size() + 1);
      return info.substr(value, info.find('\n', value) - value);
    };
    EXPECT_EQ(field("Title"), c.Title);
    EXPECT_EQ(field("Producer"), c.Producer);
    EXPECT_EQ(field("Keywords"), c.Keywords);
  }
}

TEST_F(Document, CreationDateIsUtcWithoutAZoneSuffix) {
  // Set a zone far from UTC: the date must not follow it.
  const char* previous = std::getenv("TZ");
  // The old value is copied before setenv, since the pointer getenv returned may not survive the
  // change.
  const std::string saved = previous != nullptr ? previous : "";
  ::setenv("TZ", "Asia/Vladivostok", 1);
  ::tzset();
  // A UTC time two seconds before midnight on a leap day; in a zone ten hours ahead the local date
  // would already be in the next month, so a date written in local time would fail both checks.
  report_->Clock = [] { return sys_days{2024y / February / 29} + 23h + 59min + 58s; };
  report_->SetDocumentInfo({});
  // The document is saved while the far zone is in effect; the zone is then restored, or removed
  // if it was unset, so later cases run in the usual one.
  const auto file = Save("date.pdf");
  if (previous != nullptr) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();

  const std::string raw = Shell("cat " + Quote(file));
  // The raw bytes must hold the date with the closing parenthesis straight after the seconds: no Z
  // and no offset.
  EXPECT_NE(raw.find("/CreationDate (D:20240229235958)"), std::string::npos);
  const std::string info = Shell("pdfinfo -isodates " + Quote(file));
  // pdfinfo reading the same value back in ISO form shows the digits are the UTC time as given.
  EXPECT_NE(info.find("2024-02-29T23:59:58"), std::string::npos) << info;
}

TEST_F(Document, KeywordsSitInTheThirdObjectBeforeAnyZeroByte) {
  auto report = MakeSampleReport();
  DrawSampleReport(*report);
  const std::vector<std::uint8_t> image = report->SaveToMemory();
  const std::string text(image.begin(), image.end());

  const std::string placeholder = std::string("/Keywords (") + SampleKeywords + ")";
  // 11 characters of "/Keywords (", 16 of the keyword text and the closing parenthesis make 28.
  ASSERT_EQ(placeholder.size(), 28u);
  const auto keywords = text.find(placeholder);
  ASSERT_NE(keywords, std::string::npos);
  EXPECT_EQ(text.find("/Keywords", keywords + 1), std::string::npos) << "a second /Keywords";
  const auto zero = text.find('\0');
  // Without a zero byte find would return npos and the comparison below would pass whatever the
  // file held.
  ASSERT_NE(zero, std::string::npos) << "the compressed streams hold zero bytes";
  EXPECT_LT(keywords + placeholder.size(), zero);

  // The leading newline keeps "13 0 obj" or "23 0 obj" from matching.
  const auto third = text.find("\n3 0 obj");
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(third, keywords);
  // Lying before the first endobj after that header puts the keywords inside object 3.
  EXPECT_LT(keywords, text.find("endobj", third));

  const std::string trailer = Shell("qpdf --show-object=trailer " + Quote(dir_.Write("seal.pdf", image)));
  // The trailer must name object 3 as the document information dictionary.
  EXPECT_NE(trailer.find("/Info 3 0 R"), std::string::npos) << trailer;
}

TEST_F(Document, TextIsPlacedByItsAlignment) {
  // Eight characters of a 600-unit face at 10 points: 48 points wide.
  struct Case {
    int Alignment;
    const char* Text;
    double ExpectedLeftMm;
  };
  // 48 points is about 16.93 mm: a centred text starts half of that left of its x, a right-aligned
  // one all of it.
  const double width = Mm(48.0);
  // An alignment code the report does not know, 7 here, is drawn as left-aligned.
  const std::vector<Case> cases = {{AlignLeft, "LEFTLEFT", 100.0},
                                   {AlignCentre, "CENTERED", 100.0 - width / 2.0},
                                   {AlignRight, "RIGHTEND", 100.0 - width},
                                   {7, "UNKNOWN7", 100.0}};
  float y = 50.0f;
  for (const Case& c : cases) {
    report_->DrawText(c.Alignment, false, 100.0f, y, c.Text);
    y += 10.0f;
  }
  const auto words = Words("align.pdf");
  y = 50.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const Word word = FindWord(words, c.Text);
    EXPECT_NEAR(word.XMin, Pt(c.ExpectedLeftMm), Tolerance);
    EXPECT_NEAR(word.XMax - word.XMin, 48.0, Tolerance);
    // Baseline takes three tenths of the size, 3 points here, from the box bottom; it is compared
    // with the y given in millimetres from the top.
    EXPECT_NEAR(Baseline(word, 10.0), Pt(y), Tolerance);
    y += 10.0f;
  }
}

TEST_F(Document, UnderlineRunsUnderTheTextAtAThirdOfTheDescent) {
  // Descent 300 units at 10 points: the rule is 1 point wide and 1 point down.
  report_->DrawText(AlignRight, true, 100.0f, 50.0f, "UNDER");
  const auto operations = Operations("underline.pdf");
  const auto lines = Lines(operations);
  ASSERT_EQ(lines.size(), 1u);
  // Five right-aligned characters of 6 points each: the rule spans 30 points ending at the text's
  // x.
  EXPECT_NEAR(lines[0][0], Pt(100.0) - 30.0, 1e-2);
  EXPECT_NEAR(lines[0][2], Pt(100.0), 1e-2);
  EXPECT_NEAR(lines[0][1], PdfY(50.0) - 1.0, 1e-2);
  EXPECT_NEAR(lines[0][3], lines[0][1], 1e-6);
  const auto widths = WithOperator(operations, "w");
  ASSERT_FALSE(widths.empty());
  // The last line-width setting is the rule's, whatever widths were set before it.
  EXPECT_NEAR(widths.back().Operands[0], 1.0, 1e-4);
  const auto caps = WithOperator(operations, "J");
  ASSERT_EQ(caps.size(), 1u);
  // Cap style 1 is the round cap.
  EXPECT_EQ(caps[0].Operands[0], 1.0);
  // The test requires a single save and restore pair on the page, around the rule's state.
  EXPECT_EQ(WithOperator(operations, "q").size(), 1u);
  EXPECT_EQ(WithOperator(operations, "Q").size(), 1u);
}

TEST_F(Document, LinesRunBetweenMillimetrePointsFromTheTopLeftCorner) {
  // From the top-left corner to the bottom-right one: 210 by 297 mm is A4, so the line ends at the
  // page's bottom-right in points, y falling from 841.89 to 0.
  report_->DrawLine(0.0f, 0.0f, 210.0f, 297.0f, 0.0f);
  const auto operations = Operations("line.pdf");
  const auto lines = Lines(operations);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0][0], 0.0, 1e-3);
  EXPECT_NEAR(lines[0][1], A4HeightPt, 1e-2);
  EXPECT_NEAR(lines[0][2], A4WidthPt, 1e-2);
  EXPECT_NEAR(lines[0][3], 0.0, 1e-2);
  const auto widths = WithOperator(operations, "w");
  ASSERT_EQ(widths.size(), 1u);
  // A width of 0 mm is written as 0, the thinnest line a viewer can draw.
  EXPECT_EQ(widths[0].Operands[0], 0.0);
}

TEST_F(Document, DashedRuleIsGreyAndKeepsTheMargins) {
  report_->DrawDashedRule(10.0f, 35.0f);
  const auto operations = Operations("dashed.pdf");
  const auto lines = Lines(operations);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0][0], Pt(10.0), 1e-2);
  EXPECT_NEAR(lines[0][2], A4WidthPt - Pt(10.0), 1e-2);
  EXPECT_NEAR(lines[0][1], PdfY(35.0), 1e-2);
  const auto dash = std::find_if(operations.begin(), operations.end(),
                                 [](const Operation& op) { return op.Operator == "d"; });
  ASSERT_NE(dash, operations.end());
  // The operation reader splits the dash array [3 7] and phase 2 into three plain numbers.
  ASSERT_EQ(dash->Operands.size(), 3u);  // [3 7] 2: the array's numbers and the phase
  EXPECT_EQ(dash->Operands, (std::vector<double>{3.0, 7.0, 2.0}));
  const auto grey = WithOperator(operations, "G");
  ASSERT_EQ(grey.size(), 1u);
  // 127 of 255 on the grey stroke scale, about 0.498.
  EXPECT_NEAR(grey[0].Operands[0], 127.0 / 255.0, 1e-3);
  EXPECT_EQ(WithOperator(operations, "Q").size(), 1u);
}

TEST_F(Document, LogoFillsItsSquare) {
  const RgbImage logo = LogoImage();
  ASSERT_NE(report_->LoadLogo(logo.Pixels, logo.Width, logo.Height), nullptr);
  report_->DrawLogo(10.0f, 10.0f, 20.0f);
  const auto placements = WithOperator(Operations("logo.pdf"), "cm");
  ASSERT_EQ(placements.size(), 1u);
  // The image's unit square is scaled to 20 mm both ways, ignoring the 90 by 93 aspect, and moved
  // to its bottom-left corner: top at 10 mm plus 20 mm gives 30 mm from the top.
  const std::vector<double> expected = {Pt(20.0), 0.0, 0.0, Pt(20.0), Pt(10.0), PdfY(30.0)};
  ASSERT_EQ(placements[0].Operands.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(placements[0].Operands[i], expected[i], 1e-2) << "operand " << i;
  }
}

TEST_F(Document, LogoOfTheWrongPixelCountIsRefused) {
  const RgbImage logo = LogoImage();
  // One row too many: 90 × 94 × 3 bytes are expected but only 90 × 93 × 3 given, so the logo is
  // refused and left unset.
  EXPECT_EQ(report_->LoadLogo(logo.Pixels, logo.Width, logo.Height + 1), nullptr);
  EXPECT_EQ(report_->LogoImage, nullptr);
  report_->DrawLogo(10.0f, 10.0f, 20.0f);
  EXPECT_TRUE(WithOperator(Operations("nologo.pdf"), "cm").empty());
}

TEST_F(Document, LeadingFollowsTheFontsBoundingBox) {
  // Liberation Mono's box runs from -300 to 980 units: 12.8 points at size 10.
  report_->SetLeadingFromFont();
  // (980 + 300) / 1000 × 10 points gives the 12.8-point leading.
  const auto leading = WithOperator(Operations("leading.pdf"), "TL");
  ASSERT_EQ(leading.size(), 1u);
  EXPECT_NEAR(leading[0].Operands[0], 12.8, 1e-3);
}

TEST_F(Document, CyrillicTextComesBackAsRussian) {
  // One line per face; ё, Ё and № sit outside Windows-1251's run of Russian letters and test codes
  // the alphabet check does not.
  report_->DrawText(AlignLeft, false, 20.0f, 20.0f, Cp1251("Температура"));
  UseFont(report_->BoldFontName, 10.0f);
  report_->DrawText(AlignLeft, false, 20.0f, 30.0f, Cp1251("Нарушение"));
  UseFont(report_->ItalicFontName, 10.0f);
  report_->DrawText(AlignLeft, false, 20.0f, 40.0f, Cp1251("Общая информация: ёЁ №"));
  const std::string text = Shell("pdftotext -enc UTF-8 " + Quote(Save("cyrillic.pdf")) + " -");
  EXPECT_NE(text.find("Температура"), std::string::npos) << text;
  EXPECT_NE(text.find("Нарушение"), std::string::npos) << text;
  EXPECT_NE(text.find("Общая информация: ёЁ №"), std::string::npos) << text;
}

TEST_F(Document, FaceTemporaryFilesAreRemovedAtOnce) {
  const char* previous = std::getenv("TMPDIR");
  const std::string saved = previous != nullptr ? previous : "";
  // The faces directory starts empty and is the temporary directory while the report is
  // constructed.
  const auto faces = dir_.Path() / "faces";
  std::filesystem::create_directory(faces);
  ::setenv("TMPDIR", faces.c_str(), 1);
  TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                    ResourceBytes(ResourceId::ItalicFont));
  // TMPDIR is restored straight after construction, before any check, so later cases see the usual
  // value.
  if (previous != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  // Anything the constructor wrote there must be gone by the time it returns, while the three
  // names show the faces did load.
  EXPECT_TRUE(std::filesystem::is_empty(faces));
  EXPECT_NE(report.RegularFontName, nullptr);
  EXPECT_NE(report.BoldFontName, nullptr);
  EXPECT_NE(report.ItalicFontName, nullptr);
}

TEST_F(Document, UnloadableFaceLeavesItsNameNullAndTheRestWorking) {
  const auto regular = ResourceBytes(ResourceId::RegularFont);
  const std::vector<std::uint8_t> garbage = {'g', 'a', 'r', 'b', 'a', 'g', 'e', '\n'};
  // A table directory whose one table, a font header, holds nothing sensible.
  std::vector<std::uint8_t> hollow = {0, 1, 0, 0, 0, 1, 0, 16, 0, 0, 0, 0, 'h', 'e', 'a', 'd', 0, 0, 0, 0, 0, 0, 0, 28,
                                      0, 0, 0, 54};
  // 28 + 54 = 82 bytes in all, every byte past the directory set to 0xEE.
  hollow.resize(28 + 54, 0xEE);
  struct Case {
    const char* Name;
    std::span<const std::uint8_t> Bold;
  };
  const Case cases[] = {{"no bytes", {}},
                        {"not a face", garbage},
                        {"truncated face", regular.first(2000)},
                        {"directory over no real tables", hollow}};
  for (const Case& c : cases) {
    for (FaceForm form : {FaceForm::Subset, FaceForm::Whole}) {
      SCOPED_TRACE(c.Name);
      SCOPED_TRACE(form == FaceForm::Subset ? "subset" : "whole");
      TpdfReport report(regular, c.Bold, ResourceBytes(ResourceId::ItalicFont), form);
      EXPECT_EQ(report.BoldFontName, nullptr);
      ASSERT_NE(report.ItalicFontName, nullptr);
      HPDF_Page page = report.AddPage();
      ASSERT_NE(page, nullptr);
      // Font given a null name returns null rather than some other face.
      EXPECT_EQ(report.Font(report.BoldFontName), nullptr);
      HPDF_Page_SetFontAndSize(page, report.Font(report.ItalicFontName), 10.0f);
      report.DrawText(AlignLeft, false, 20.0f, 20.0f, "still drawn");
      const auto file = dir_.Write("oneface.pdf", report.SaveToMemory());
      // The italic face must still carry the text into the file for pdftotext to find.
      EXPECT_NE(Shell("pdftotext " + Quote(file) + " -").find("still drawn"), std::string::npos);
    }
  }
}

TEST(FaceDirectory, OnlyWholeTableDirectoriesPass) {
  const auto face = ResourceBytes(ResourceId::RegularFont);
  EXPECT_TRUE(HasSoundTableDirectory(face));
  // Each cut must fail, from one byte short of the 12-byte header up to half the face.
  EXPECT_FALSE(HasSoundTableDirectory(face.first(11)));
  EXPECT_FALSE(HasSoundTableDirectory(face.first(100)));
  EXPECT_FALSE(HasSoundTableDirectory(face.first(face.size() / 2)));
  std::vector<std::uint8_t> otf(face.begin(), face.end());
  // "OTTO" tags a face with CFF outlines; with it the same directory must be refused.
  otf[0] = 'O';
  otf[1] = 'T';
  otf[2] = 'T';
  otf[3] = 'O';
  EXPECT_FALSE(HasSoundTableDirectory(otf));
}

}  // namespace
}  // namespace kzx::test
