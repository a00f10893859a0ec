/*
 * Drives the report's text-block drawers through the fixture's shared report and page, then checks
 * the saved PDF in two ways: by the word boxes pdftotext extracts and by the operators of the
 * page's content stream. Tests with several cases draw them all on one page, moving y down by a
 * fixed amount per case. They then reset y and replay the same steps while checking, so both loops
 * must advance y identically. Each case uses distinct words so FindWord can pick every one out of
 * the shared page.
 */
#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kzx::test {
namespace {

class TextBlocks : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    if (!IsSkipped()) {
      // A step of zero in DrawTextLines and DrawLabelPairs spaces lines by this leading, which the
      // zero-step cases below expect as 4 mm per line.
      HPDF_Page_SetTextLeading(page_, 11.3386f);  // 4 mm
    }
  }
};

TEST_F(TextBlocks, LinesStepByTheLeadingOrShareTheBlockHeight) {
  struct Case {
    const char* Name;
    float Step;
    int Alignment;
    std::vector<std::string> Texts;
  };
  const std::vector<Case> cases = {{"one leading per line", 0.0f, AlignLeft, {"LINEA", "LINEB", "LINEC"}},
                                   {"block of 12 mm", 12.0f, AlignRight, {"STEPA", "STEPB", "STEPC"}}};
  float y = 20.0f;
  for (const Case& c : cases) {
    report_->DrawTextLines(c.Alignment, 100.0f, y, c.Texts, c.Step);
    // Keeps each case 50 mm below the previous one so the blocks cannot overlap.
    y += 50.0f;
  }
  const auto words = Words("lines.pdf");
  y = 20.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (std::size_t i = 0; i < c.Texts.size(); ++i) {
      const Word word = FindWord(words, c.Texts[i]);
      // Line i is expected i × 4 mm below the block's y; for example STEPC in the second case,
      // drawn at y = 70, sits at 78 mm.
      EXPECT_NEAR(Baseline(word, 10.0), Pt(y + 4.0 * static_cast<double>(i)), Tolerance) << c.Texts[i];
      EXPECT_NEAR(c.Alignment == AlignRight ? word.XMax : word.XMin, Pt(100.0), Tolerance) << c.Texts[i];
    }
    y += 50.0f;
  }
}

TEST_F(TextBlocks, LabelsEndAndValuesStartAtTheAxis) {
  struct Case {
    const char* Name;
    std::vector<std::string> Texts;
    float Step;
    double RowStepMm;
  };
  // Row steps are the step divided by all text lines, heading included: 10 mm over two rows gives
  // 5 mm, 9 mm over a heading plus two rows gives 3 mm, and a zero step falls back to the 4 mm
  // leading.
  const std::vector<Case> cases = {
      {"heading and two rows", {"HEADA", "LABA1", "VALA1", "LABA2", "VALA2"}, 0.0f, 4.0},
      {"two rows, no heading", {"LABB1", "VALB1", "LABB2", "VALB2"}, 0.0f, 4.0},
      {"two rows in 10 mm", {"LABC1", "VALC1", "LABC2", "VALC2"}, 10.0f, 5.0},
      {"heading and two rows in 9 mm", {"HEADD", "LABD1", "VALD1", "LABD2", "VALD2"}, 9.0f, 3.0},
  };
  HPDF_Font bold = report_->Font(report_->BoldFontName);
  const float x = 100.0f;
  float y = 20.0f;
  for (const Case& c : cases) {
    report_->DrawLabelPairs(bold, x, y, c.Texts, 14.0f, c.Step);
    y += 30.0f;
  }
  const auto words = Words("pairs.pdf");
  y = 20.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::size_t next = 0;
    double row = y;
    // An odd count means the first text is a heading in the given bold face at 14 points, centred
    // on the axis; the rest are label and value pairs at 10 points.
    if (c.Texts.size() % 2 == 1) {
      const Word heading = FindWord(words, c.Texts[next++]);
      EXPECT_NEAR((heading.XMin + heading.XMax) / 2.0, Pt(x), Tolerance);
      EXPECT_NEAR(heading.XMax - heading.XMin, 5 * MonoAdvance * 14.0, Tolerance) << "heading size";
      EXPECT_NEAR(Baseline(heading, 14.0), Pt(row), Tolerance);
      // The heading takes a full row step, so the first pair sits one step below it.
      row += c.RowStepMm;
    }
    for (; next < c.Texts.size(); next += 2) {
      // Label and value touch, so pdftotext reads them as one word; with five
      // characters each at 10 points, that word is centred on the axis.
      const Word pair = FindWord(words, c.Texts[next] + c.Texts[next + 1]);
      // Label and value are each five characters at 10 points, 5 × MonoAdvance × 10 wide, so the
      // joined word reaches that far to each side of the axis.
      EXPECT_NEAR(pair.XMin, Pt(x) - 5 * MonoAdvance * 10.0, Tolerance) << pair.Text;
      EXPECT_NEAR(pair.XMax, Pt(x) + 5 * MonoAdvance * 10.0, Tolerance) << pair.Text;
      EXPECT_NEAR(Baseline(pair, 10.0), Pt(row), Tolerance) << pair.Text;
      row += c.RowStepMm;
    }
    y += 30.0f;
  }
}

TEST_F(TextBlocks, StatusBoxReachesTheGapBeyondItsText) {
  // Bold at 12 points: 7.2 points per character, cap height 658 units, rule 1.2 points.
  UseFont(report_->BoldFontName, 12.0f);
  // The text starts at x = 150 mm with a 2 mm margin, so the box is expected to reach 2 mm beyond
  // the text on every side.
  report_->DrawStatusBox(StatusRed, 150.0f, 30.0f, 2.0f, "VIOLATION");
  const std::string name = "status.pdf";
  const auto file = Save(name);
  const Word word = FindWord(BboxWords(file), "VIOLATION");
  const auto operations = ContentOperations(file, dir_.Path());

  const auto boxes = WithOperator(operations, "re");
  ASSERT_EQ(boxes.size(), 1u);
  const auto& box = boxes[0].Operands;
  const double left = box[0];
  const double right = box[0] + box[2];
  // The rectangle operands give its lower corner in PDF coordinates; subtracting from the page
  // height turns that edge into a distance from the top, the frame the word boxes use.
  const double lower = A4HeightPt - box[1];  // from the page top
  const double upper = lower - box[3];
  EXPECT_NEAR(word.XMin - left, Pt(2.0), Tolerance);
  EXPECT_NEAR(right - word.XMax, Pt(2.0), Tolerance);
  EXPECT_NEAR(lower - Baseline(word, 12.0), Pt(2.0), Tolerance);
  // The top padding is measured from the cap height, not from the word box: 658 × 12 / 1000 =
  // 7.896 points above the baseline.
  EXPECT_NEAR(Baseline(word, 12.0) - 658.0 * 12.0 / 1000.0 - upper, Pt(2.0), Tolerance);
  EXPECT_NEAR(word.XMin, Pt(150.0), Tolerance);

  const auto widths = WithOperator(operations, "w");
  ASSERT_EQ(widths.size(), 1u);
  EXPECT_NEAR(widths[0].Operands[0], 1.2, 1e-4);
  EXPECT_EQ(WithOperator(operations, "B").size(), 1u) << "filled and stroked";
  // One q/Q pair brackets the box, so its fill colour and 1.2-point width are restored afterwards.
  EXPECT_EQ(WithOperator(operations, "q").size(), 1u);
  EXPECT_EQ(WithOperator(operations, "Q").size(), 1u);
}

TEST_F(TextBlocks, StatusBoxColourFollowsItsKind) {
  struct Case {
    int Kind;
    std::string FillOperator;
    std::vector<double> Fill;
    double Text;
  };
  // 191 / 255 ≈ 0.749 is the light tone: the coloured kinds use it on their two other channels,
  // the grey kinds use the single-value g operator, and only black turns the text white.
  const double light = 191.0 / 255.0;
  const std::vector<Case> cases = {{StatusGreen, "rg", {light, 1.0, light}, 0.0},
                                   {StatusRed, "rg", {1.0, light, light}, 0.0},
                                   {StatusWhite, "g", {1.0}, 0.0},
                                   {StatusGrey, "g", {light}, 0.0},
                                   {StatusBlack, "g", {0.0}, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    // A fresh report per kind gives a content stream with a single box, so the first B and the
    // colour operators around it belong to this case.
    TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                      ResourceBytes(ResourceId::ItalicFont));
    HPDF_Page page = report.AddPage();
    HPDF_Page_SetFontAndSize(page, report.Font(report.BoldFontName), 12.0f);
    report.DrawStatusBox(c.Kind, 150.0f, 30.0f, 2.0f, "STATUS");
    const auto operations = ContentOperations(dir_.Write("kind.pdf", report.SaveToMemory()), dir_.Path());
    const auto box = std::find_if(operations.begin(), operations.end(), [](const Operation& op) {
      return op.Operator == "B";
    });
    ASSERT_NE(box, operations.end());
    // Walking back from B finds the last fill colour set before the box is painted, which is the
    // colour it is filled with.
    const auto fill = std::find_if(std::make_reverse_iterator(box), operations.rend(), [&](const Operation& op) {
      return op.Operator == c.FillOperator;
    });
    ASSERT_NE(fill, operations.rend());
    ASSERT_EQ(fill->Operands.size(), c.Fill.size());
    for (std::size_t i = 0; i < c.Fill.size(); ++i) {
      EXPECT_NEAR(fill->Operands[i], c.Fill[i], 1e-3);
    }
    // The first g after B sets the text colour: 0 for dark text, 1 for white.
    const auto text = std::find_if(box, operations.end(), [](const Operation& op) { return op.Operator == "g"; });
    ASSERT_NE(text, operations.end());
    EXPECT_EQ(text->Operands[0], c.Text);
  }
}

TEST_F(TextBlocks, HeadingRowSplitsThePageIntoEqualCells) {
  // The regular face at 10 points makes the rule 1 point wide, the baseline 1 mm above it.
  report_->DrawHeadingRow(10.0f, 100.0f, {"GENERAL", "SETTINGS"});
  const auto file = Save("headings.pdf");
  const auto words = BboxWords(file);
  const Word general = FindWord(words, "GENERAL");
  const Word settings = FindWord(words, "SETTINGS");
  // GENERAL starts at the 10 mm given as the first argument, and SETTINGS starts where the second
  // cell's rule begins.
  EXPECT_NEAR(general.XMin, Pt(10.0), Tolerance);
  EXPECT_NEAR(settings.XMin, Pt(115.0), Tolerance);
  EXPECT_NEAR(Baseline(general, 12.0), Pt(99.0), Tolerance);
  EXPECT_NEAR(Baseline(settings, 12.0), Pt(99.0), Tolerance);
  // Seven characters at 12 points confirms the captions are set at 12 points.
  EXPECT_NEAR(general.XMax - general.XMin, 7 * MonoAdvance * 12.0, Tolerance) << "12-point face";

  const auto operations = ContentOperations(file, dir_.Path());
  const auto lines = Lines(operations);
  ASSERT_EQ(lines.size(), 2u);
  // The 190 mm from 10 to 200 mm splits into two 95 mm cells that meet at 105 mm. The rules stop
  // 10 mm before that boundary and start 10 mm after it, which gives 10–95 and 115–200.
  const std::vector<std::pair<double, double>> spans = {{10.0, 95.0}, {115.0, 200.0}};
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_NEAR(lines[i][0], Pt(spans[i].first), Tolerance);
    EXPECT_NEAR(lines[i][2], Pt(spans[i].second), Tolerance);
    // Both rules lie on the row's y of 100 mm, 1 mm under the baselines.
    EXPECT_NEAR(lines[i][1], PdfY(100.0), Tolerance);
  }
  const auto grey = WithOperator(operations, "G");
  ASSERT_EQ(grey.size(), 1u);
  // A single stroke grey of 127 / 255 serves both rules.
  EXPECT_NEAR(grey[0].Operands[0], 127.0 / 255.0, 1e-3);
  for (const Operation& width : WithOperator(operations, "w")) {
    EXPECT_NEAR(width.Operands[0], 1.0, 1e-4);
  }
}

TEST_F(TextBlocks, EmptyListsDrawNothing) {
  report_->DrawTextLines(AlignLeft, 50.0f, 50.0f, {}, 0.0f);
  report_->DrawTextLines(AlignLeft, 50.0f, 50.0f, {}, 12.0f);
  report_->DrawLabelPairs(report_->Font(report_->BoldFontName), 50.0f, 50.0f, {}, 10.0f, 0.0f);
  report_->DrawHeadingRow(10.0f, 50.0f, {});
  const auto operations = Operations("empty.pdf");
  // Empty lists must open no text object and stroke no rule; both a zero and a 12 mm step are
  // tried so that each spacing path sees an empty list.
  EXPECT_TRUE(WithOperator(operations, "BT").empty());
  EXPECT_TRUE(WithOperator(operations, "S").empty());
}

}  // namespace
}  // namespace kzx::test
