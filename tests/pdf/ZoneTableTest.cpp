/*
 * Checks the zone table drawer: a header two 15-point rows tall above body rows of five cells,
 * with any trailing partial group of cells left out. SetUp switches off the table module's
 * top-left anchor, sets the six header captions and takes the leading from the font before each
 * test. Cell texts name their row and column, so every word can be found in the extracted text.
 * Checks cover the returned bottom, the rectangles in the content stream and the word positions.
 * The anchor setting outlasts a single call, which the last test relies on and then resets.
 */
#include "ReportFixture.h"
#include "Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kzx::test {
namespace {

// Height of one table row in points; the header takes two.
constexpr double RowPt = 15.0;

class ZoneTable : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    if (IsSkipped()) {
      return;
    }
    TableSetAnchorTopLeft(false);
    report_->ZoneTableHeader = {"No", "Configuration", "Status", "Temperature", "Counter", "Allowed"};
    report_->SetLeadingFromFont();
  }

  // Five cells per row, each naming its row and column, e.g. "r3c2".
  static std::vector<std::string> Cells(int count) {
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i) {
      // Rows count from 1 and columns from 0: Cells(7) yields r1c0 to r1c4, then r2c0 and r2c1.
      cells.push_back("r" + std::to_string(i / 5 + 1) + "c" + std::to_string(i % 5));
    }
    return cells;
  }
};

TEST_F(ZoneTable, HeightFollowsTheCompleteBodyRows) {
  struct Case {
    int Texts;
    int Rows;
  };
  // Rows are the two header rows plus one per complete group of five texts: 0 → 2, 7 → 2 + 1 = 3,
  // 10 → 4, 40 → 10.
  for (const Case& c : {Case{0, 2}, Case{7, 3}, Case{10, 4}, Case{40, 10}}) {
    SCOPED_TRACE(c.Texts);
    TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                      ResourceBytes(ResourceId::ItalicFont));
    report.AddPage();
    // A fresh report does not pass through SetUp, so the fixture's captions are copied in.
    report.ZoneTableHeader = report_->ZoneTableHeader;
    report.ZoneTableCells = Cells(c.Texts);
    const float bottom = report.DrawZoneTable(10.0f, 40.0f);
    EXPECT_NEAR(bottom, 40.0 + Mm(RowPt * c.Rows), 1e-3);

    const auto file = dir_.Write("rows.pdf", report.SaveToMemory());
    const auto boxes = WithOperator(ContentOperations(file, dir_.Path()), "re");
    ASSERT_FALSE(boxes.empty());
    // The outer frame is the last rectangle drawn; its top must lie at 40 mm and its height must
    // cover every row.
    const auto& outer = boxes.back().Operands;
    EXPECT_NEAR(outer[0], Pt(10.0), Tolerance);
    EXPECT_NEAR(outer[0] + outer[2], A4WidthPt - Pt(10.0), Tolerance);
    EXPECT_NEAR(outer[1] + outer[3], PdfY(40.0), Tolerance);
    EXPECT_NEAR(outer[3], RowPt * c.Rows, 1e-3);

    const auto words = BboxWords(file);
    const bool incompleteRowDrawn = std::any_of(words.begin(), words.end(), [](const Word& w) {
      return w.Text == "r2c0" || w.Text == "r2c1";
    });
    // With 7 texts, r2c0 and r2c1 exist but form no complete row and must be absent; with 10 texts
    // they fill row 2.
    EXPECT_EQ(incompleteRowDrawn, c.Texts >= 10);
  }
  // Pins the 10-text case, 4 rows or 60 points, to an absolute 61.17 so the expectation above is
  // not checked only through the same helper.
  EXPECT_NEAR(40.0 + Mm(60.0), 61.17, 0.005);
}

TEST_F(ZoneTable, ColumnsAndRowsHaveTheirMeasures) {
  report_->ZoneTableCells = Cells(40);
  report_->DrawZoneTable(10.0f, 40.0f);
  const auto file = Save("zones.pdf");
  const auto words = BboxWords(file);

  // Column 0 is 5 percent of the 190 mm table, the others share the rest.
  const std::vector<double> lefts = {10.0, 19.5, 64.625, 109.75, 154.875, 200.0};
  for (int row = 1; row <= 8; ++row) {
    for (int col = 0; col < 5; ++col) {
      const std::string text = "r" + std::to_string(row) + "c" + std::to_string(col);
      SCOPED_TRACE(text);
      const Word word = FindWord(words, text);
      const auto i = static_cast<std::size_t>(col);
      // Each word is centred in its column, for example column 1 between 19.5 and 64.625 mm: 9.5
      // mm for column 0, then (190 − 9.5) / 4 = 45.125 mm each.
      EXPECT_NEAR((word.XMin + word.XMax) / 2.0, Pt((lefts[i] + lefts[i + 1]) / 2.0), Tolerance);
      // Body rows start under the 30-point header, one 15-point row each.
      const double cellTop = Pt(40.0) + 2 * RowPt + (row - 1) * RowPt;
      EXPECT_GT(word.YMin, cellTop);
      EXPECT_LT(word.YMax, cellTop + RowPt);
      if (row > 1) {
        const Word above = FindWord(words, "r" + std::to_string(row - 1) + "c" + std::to_string(col));
        // Consecutive body rows differ by exactly one row height.
        EXPECT_NEAR(word.YMax - above.YMax, RowPt, 1e-3);
      }
    }
  }

  const Word configuration = FindWord(words, "Configuration");
  // The Configuration caption is centred over columns 1 to 3, from 19.5 to 154.875 mm.
  EXPECT_NEAR((configuration.XMin + configuration.XMax) / 2.0, Pt((19.5 + 154.875) / 2.0), Tolerance);

  // Every body cell is filled and framed as a 15-point rectangle of its column's width.
  const auto boxes = WithOperator(ContentOperations(file, dir_.Path()), "re");
  // Rectangles are given by their lower corner, so the last row, the tenth counting both header
  // rows, has its lower edge ten rows under the table top.
  const double lastRowBottom = PdfY(40.0) - 10 * RowPt;
  std::vector<std::pair<double, double>> lastRow;
  for (const Operation& box : boxes) {
    if (std::abs(box.Operands[1] - lastRowBottom) < 1e-3 && std::abs(box.Operands[3] - RowPt) < 1e-3) {
      lastRow.emplace_back(box.Operands[0], box.Operands[2]);
    }
  }
  ASSERT_EQ(lastRow.size(), 10u) << "five fills and five frames";
  for (std::size_t i = 0; i < lastRow.size(); ++i) {
    // Fill and frame alternate for each column, so index i / 2 is the column.
    const std::size_t col = i / 2;
    EXPECT_NEAR(lastRow[i].first, Pt(lefts[col]), Tolerance);
    EXPECT_NEAR(lastRow[i].second, Pt(lefts[col + 1] - lefts[col]), Tolerance);
  }
  EXPECT_NEAR(Mm(lastRow[0].second), 9.5, 0.01);
  EXPECT_NEAR(Mm(lastRow[2].second), 45.125, 0.01);

  // The number and status captions span both header rows.
  const auto tall = std::count_if(boxes.begin(), boxes.end(), [](const Operation& box) {
    return std::abs(box.Operands[3] - 2 * RowPt) < 1e-3 && std::abs(box.Operands[1] + 2 * RowPt - PdfY(40.0)) < 1e-3;
  });
  EXPECT_EQ(tall, 4) << "fill and frame of the number and status captions";
}

TEST_F(ZoneTable, LeavesTheTopLeftAnchorOn) {
  // Drawing the zone table leaves the anchor on: a table stroked at y = 100 with height 20 then
  // gets Y = page height − 120, its lower edge measured from the top.
  report_->DrawZoneTable(10.0f, 40.0f);
  Table* table = TableCreate(1, 1);
  ASSERT_EQ(TableStroke(report_->Doc, page_, table, 0.0f, 100.0f, 100.0f, 20.0f), 0);
  EXPECT_NEAR(table->Y, A4HeightPt - 120.0, 1e-3);
  TableDestroy(table);
  // The anchor is shared state, so it is switched off again for whatever runs afterwards.
  TableSetAnchorTopLeft(false);
}

}  // namespace
}  // namespace kzx::test
