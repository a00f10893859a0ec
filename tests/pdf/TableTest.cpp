/*
 * Tests the table engine's C-style interface: tables are created with a grid size, given texts,
 * spans, styles and column widths, and laid out and drawn by TableStroke onto a libharu page.
 * Failures return -1 or null and leave a record in process-wide state that TableGetLastError reads
 * once and clears, so the TableEngine fixture clears it, and resets the process-wide top-left
 * anchor, before each case. Most cases inspect the laid-out cells directly; TableDrawing writes
 * the document and checks placement with pdftotext and qpdf.
 */
#include "Table.h"
#include "TableState.h"

#include "PdfTools.h"
#include "Pdfreport.h"

#include <gtest/gtest.h>
#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace kzx {
namespace {

using test::A4HeightPt;
using test::A4WidthPt;

struct LastError {
  int Code = 0;
  std::string Message;
  int Row = 0;
  int Col = 0;
};

// TableGetLastError returns the code and fills the message and the cell; reading also clears the
// record, so one call both checks and resets it.
LastError TakeLastError() {
  std::string_view message;
  LastError error;
  error.Code = TableGetLastError(message, error.Row, error.Col);
  error.Message = std::string(message);
  return error;
}

// Lets unique_ptr free tables through the engine's own destroy call when a case ends or stops
// early.
struct TableDeleter {
  void operator()(Table* table) const { TableDestroy(table); }
};
using TablePtr = std::unique_ptr<Table, TableDeleter>;

// A fresh document with one A4 page; the engine's process-wide state is reset
// so each case starts from the same ground.
class TableEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = HPDF_New(nullptr, nullptr);
    page_ = HPDF_AddPage(doc_);
    HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(A4WidthPt));
    HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(A4HeightPt));
    // The anchor is process-wide, so a case that turns it on would otherwise change how every
    // later case places its table.
    TableSetAnchorTopLeft(false);
    // Discards any error left from an earlier case.
    TakeLastError();
  }
  void TearDown() override {
    // Reset again here so a case stopped by a failed assertion still leaves the anchor off.
    TableSetAnchorTopLeft(false);
    HPDF_Free(doc_);
  }

  int Stroke(Table* table, float width, float height, float y = 100.0f) {
    // Every table is stroked at x = 50 points; a height of 0 or less asks for automatic height.
    return TableStroke(doc_, page_, table, 50.0f, y, width, height);
  }

  std::vector<std::uint8_t> Save() { return kzx::SaveDocumentToMemory(doc_); }

  HPDF_Doc doc_ = nullptr;
  HPDF_Page page_ = nullptr;
};

struct WidthCase {
  const char* Name;
  int Cols;
  std::vector<std::pair<int, float>> Set;
  int ExpectedCode;
  std::vector<float> Expected;  // percent per column when the layout succeeds
};

TEST_F(TableEngine, ColumnWidthsAreLaidOutOrRejected) {
  // Automatic columns share what the fixed ones leave: (100 − 5) / 4 = 23.75 percent each. A share
  // of exactly 2 percent passes, while 60 columns (about 1.67) or a leftover of 1.5 fail. Fixed
  // widths summing to 90 keep their values, and 60 + 50 = 110 is refused.
  const std::vector<WidthCase> cases = {
      {"one fixed column, four automatic", 5, {{0, 5.0f}}, 0, {5.0f, 23.75f, 23.75f, 23.75f, 23.75f}},
      {"all automatic", 4, {}, 0, {25.0f, 25.0f, 25.0f, 25.0f}},
      {"30 automatic columns", 30, {}, 0, std::vector<float>(30, 100.0f / 30.0f)},
      {"automatic share of exactly 2 percent", 50, {}, 0, std::vector<float>(50, 2.0f)},
      {"one automatic column left with 2 percent", 2, {{0, 98.0f}}, 0, {98.0f, 2.0f}},
      {"all fixed, summing below 100", 3, {{0, 20.0f}, {1, 30.0f}, {2, 40.0f}}, 0, {20.0f, 30.0f, 40.0f}},
      {"60 automatic columns", 60, {}, TableErrColumnsTooNarrow, {}},
      {"automatic share below 2 percent", 2, {{0, 98.5f}}, TableErrColumnsTooNarrow, {}},
      {"fixed widths over 100 percent", 3, {{0, 60.0f}, {1, 50.0f}}, TableErrWidthOver100, {}},
  };
  constexpr float Width = 500.0f;
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TablePtr table(TableCreate(2, c.Cols));
    ASSERT_NE(table, nullptr);
    for (const auto& [col, percent] : c.Set) {
      ASSERT_EQ(TableSetColWidth(table.get(), col, percent), 0);
    }
    const int result = Stroke(table.get(), Width, 40.0f);
    const LastError error = TakeLastError();
    EXPECT_EQ(error.Code, c.ExpectedCode);
    if (c.ExpectedCode != 0) {
      // A failed layout returns -1 with its code recorded.
      EXPECT_EQ(result, -1);
      continue;
    }
    ASSERT_EQ(result, 0);
    ASSERT_EQ(table->ColWidths.size(), c.Expected.size());
    float dx = 0.0f;
    for (int col = 0; col < c.Cols; ++col) {
      const auto index = static_cast<std::size_t>(col);
      EXPECT_NEAR(table->ColWidths[index], c.Expected[index], 1e-4f) << "column " << col;
      // At 500 points a 23.75 percent column is 118.75 points wide; each cell's Dx is the sum of
      // the widths to its left.
      EXPECT_NEAR(table->At(1, col).Width, c.Expected[index] * 0.01f * Width, 1e-3f) << "column " << col;
      EXPECT_NEAR(table->At(1, col).Dx, dx, 1e-3f) << "column " << col;
      dx += table->At(1, col).Width;
    }
  }
}

TEST_F(TableEngine, ColumnWidthArgumentsAreChecked) {
  struct Case {
    int Col;
    float Percent;
    int Code;
  };
  TablePtr table(TableCreate(1, 3));
  // Columns 3 and -1 lie outside three columns; percents below 0 or above 100 share the width
  // code, while 0 and 100 are accepted.
  for (const Case& c : {Case{3, 10.0f, TableErrCellOutOfRange}, Case{-1, 10.0f, TableErrCellOutOfRange},
                        Case{0, -1.0f, TableErrWidthOver100}, Case{0, 100.5f, TableErrWidthOver100},
                        Case{0, 100.0f, 0}, Case{2, 0.0f, 0}}) {
    SCOPED_TRACE(testing::Message() << "col " << c.Col << " percent " << c.Percent);
    EXPECT_EQ(TableSetColWidth(table.get(), c.Col, c.Percent), c.Code == 0 ? 0 : -1);
    const LastError error = TakeLastError();
    EXPECT_EQ(error.Code, c.Code);
    if (c.Code != 0) {
      // The rejected column is recorded with the error.
      EXPECT_EQ(error.Col, c.Col);
    }
  }
}

TEST_F(TableEngine, AutomaticHeightFollowsRowsAndStyles) {
  struct Case {
    const char* Name;
    bool Labels;
    float Height;
    float ExpectedHeight;
    bool Automatic;
  };
  // Four rows at automatic height give 60 points, 15 per row, without labels and 114, 28.5 per
  // row, with them; a negative height is treated as automatic, and an explicit 80 gives rows of
  // 20.
  for (const Case& c : {Case{"labels off", false, 0.0f, 60.0f, true}, Case{"labels on", true, 0.0f, 114.0f, true},
                        Case{"negative height", false, -5.0f, 60.0f, true},
                        Case{"explicit height", false, 80.0f, 80.0f, false}}) {
    SCOPED_TRACE(c.Name);
    TablePtr table(TableCreate(4, 2));
    TableUseLabels(table.get(), c.Labels);
    ASSERT_EQ(Stroke(table.get(), 300.0f, c.Height), 0);
    EXPECT_FLOAT_EQ(table->Height, c.ExpectedHeight);
    EXPECT_FLOAT_EQ(table->At(0, 0).Height, c.ExpectedHeight / 4.0f);
    float height = -1.0f;
    if (c.Automatic) {
      EXPECT_EQ(TableGetLastAutoHeight(height), 0);
      EXPECT_FLOAT_EQ(height, c.ExpectedHeight);
    } else {
      // After an explicit height no automatic height is available, and the call records its own
      // error.
      EXPECT_EQ(TableGetLastAutoHeight(height), -1);
      EXPECT_EQ(TakeLastError().Code, TableErrNoAutoHeight);
    }
  }
}

TEST_F(TableEngine, RowsArePlacedFromTheBottomAndSpansCoverTheirArea) {
  TablePtr table(TableCreate(3, 3));
  // A span is given as row, column, row count, column count.
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 0, 2, 1), 0);
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 1, 1, 2), 0);
  // Column 0 takes 20 percent of 400 points, 80; the other two share the rest, 160 each.
  ASSERT_EQ(TableSetColWidth(table.get(), 0, 20.0f), 0);
  ASSERT_EQ(Stroke(table.get(), 400.0f, 90.0f), 0);

  // Rows are numbered from the top but measured from the table's bottom: at 30 points each, row 2
  // sits at 0 and row 0 at 60.
  EXPECT_FLOAT_EQ(table->At(2, 0).Dy, 0.0f);
  EXPECT_FLOAT_EQ(table->At(1, 2).Dy, 30.0f);
  EXPECT_FLOAT_EQ(table->At(0, 2).Dy, 60.0f);

  const TableCell& tall = table->At(0, 0);
  // A cell spanning two rows sits at the lower row's Dy and is 60 high.
  EXPECT_FLOAT_EQ(tall.Dy, table->At(1, 0).Dy);
  EXPECT_FLOAT_EQ(tall.Height, 60.0f);
  EXPECT_FLOAT_EQ(tall.Width, 80.0f);

  const TableCell& wide = table->At(0, 1);
  // The two-column span covers columns 1 and 2: 320 points starting at 80.
  EXPECT_FLOAT_EQ(wide.Width, 320.0f);
  EXPECT_FLOAT_EQ(wide.Height, 30.0f);
  EXPECT_FLOAT_EQ(wide.Dx, 80.0f);

  EXPECT_TRUE(table->At(1, 0).Covered());
  EXPECT_TRUE(table->At(0, 2).Covered());
  EXPECT_FALSE(table->At(1, 1).Covered());
}

TEST_F(TableEngine, CoveredCellsRefuseTextAndSpanButTakeAStyle) {
  TablePtr table(TableCreate(3, 3));
  // The 2 by 2 span from (0, 0) covers (0, 1), (1, 0) and (1, 1).
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 0, 2, 2), 0);

  EXPECT_EQ(TableSetCell(table.get(), 1, 1, "label", "text"), -1);
  LastError error = TakeLastError();
  EXPECT_EQ(error.Code, TableErrCellCovered);
  EXPECT_EQ(error.Row, 1);
  EXPECT_EQ(error.Col, 1);
  EXPECT_EQ(error.Message, "Cell is part of another spanning cell");

  EXPECT_EQ(TableSetCellSpan(table.get(), 0, 1, 1, 1), -1);
  error = TakeLastError();
  EXPECT_EQ(error.Code, TableErrCellCovered);
  EXPECT_EQ(error.Row, 0);
  EXPECT_EQ(error.Col, 1);

  // A style may be set on a covered cell and is kept.
  EXPECT_EQ(TableSetCellStyle(table.get(), 1, 0, "Courier", 8.0f, {}, {1.0f, 1.0f, 1.0f}), 0);
  EXPECT_EQ(table->At(1, 0).Style.Font, "Courier");
}

TEST_F(TableEngine, ShrinkingASpanUncoversItsFormerArea) {
  TablePtr table(TableCreate(3, 3));
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 0, 2, 2), 0);
  // Reducing the span to one row frees row 1, while (0, 1) stays covered.
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 0, 1, 2), 0);
  EXPECT_EQ(TableSetCell(table.get(), 1, 1, nullptr, "free again"), 0);
  EXPECT_EQ(TableSetCell(table.get(), 0, 1, nullptr, "still covered"), -1);
}

TEST_F(TableEngine, SettingTextKeepsTheCellsItsSpanCovered) {
  TablePtr table(TableCreate(2, 2));
  ASSERT_EQ(TableSetCellSpan(table.get(), 0, 0, 2, 1), 0);
  ASSERT_EQ(TableSetCell(table.get(), 0, 0, nullptr, "caption"), 0);
  EXPECT_EQ(table->At(0, 0).RowSpan, 1);
  EXPECT_TRUE(table->At(1, 0).Covered());
}

TEST_F(TableEngine, CellPositionsAndSpansOutsideTheGridAreRejected) {
  struct Case {
    const char* Name;
    int Row, Col, RowSpan, ColSpan;
    int Code;
  };
  TablePtr table(TableCreate(3, 4));
  // A span must stay inside the grid: rows 1 to 3 pass the last of three, columns 2 to 4 pass the
  // last of four, and a zero row count is refused; (1, 2) with 2 by 2 ends exactly at row 2,
  // column 3 and passes.
  for (const Case& c : {Case{"row past the grid", 3, 0, 1, 1, TableErrCellOutOfRange},
                        Case{"negative column", 0, -1, 1, 1, TableErrCellOutOfRange},
                        Case{"rows past the last", 1, 0, 3, 1, TableErrSpanOutOfRange},
                        Case{"columns past the last", 0, 2, 1, 3, TableErrSpanOutOfRange},
                        Case{"empty span", 0, 0, 0, 1, TableErrSpanOutOfRange},
                        Case{"span reaching the last row and column", 1, 2, 2, 2, 0}}) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TableSetCellSpan(table.get(), c.Row, c.Col, c.RowSpan, c.ColSpan), c.Code == 0 ? 0 : -1);
    const LastError error = TakeLastError();
    EXPECT_EQ(error.Code, c.Code);
    if (c.Code != 0) {
      EXPECT_EQ(error.Row, c.Row);
      EXPECT_EQ(error.Col, c.Col);
    }
  }
  // Column 4 is one past the last of four.
  EXPECT_EQ(TableSetCell(table.get(), 0, 4, nullptr, "x"), -1);
  EXPECT_EQ(TakeLastError().Code, TableErrCellOutOfRange);
  EXPECT_EQ(TableSetCellStyle(table.get(), -1, 0, "Courier", 8.0f, {}, {}), -1);
  EXPECT_EQ(TakeLastError().Code, TableErrCellOutOfRange);
}

TEST_F(TableEngine, TopLeftAnchorMeasuresYFromThePageTop) {
  struct Case {
    bool Anchor;
    float ExpectedY;
  };
  // With the anchor on, y is the table's top measured from the page top: 841.89 − 100 − 60 (the
  // automatic height of four rows) = 681.89 points from the bottom. Without it y stays the bottom.
  for (const Case& c : {Case{true, 681.89f}, Case{false, 100.0f}}) {
    SCOPED_TRACE(c.Anchor ? "anchor on" : "anchor off");
    TableSetAnchorTopLeft(c.Anchor);
    TablePtr table(TableCreate(4, 2));
    TableUseLabels(table.get(), false);
    ASSERT_EQ(Stroke(table.get(), 300.0f, 0.0f, 100.0f), 0);
    EXPECT_NEAR(table->Y, c.ExpectedY, 1e-3f);
  }
}

TEST_F(TableEngine, LastErrorIsReturnedOnceThenCleared) {
  TablePtr table(TableCreate(2, 2));
  EXPECT_EQ(TableSetCell(table.get(), 5, 1, nullptr, "x"), -1);
  // A later success does not clear the record the failure left.
  EXPECT_EQ(TableSetCell(table.get(), 0, 0, nullptr, "success leaves the record alone"), 0);

  LastError error = TakeLastError();
  EXPECT_EQ(error.Code, TableErrCellOutOfRange);
  EXPECT_EQ(error.Message, "Cell row and column exceeds table dimension");
  EXPECT_EQ(error.Row, 5);
  EXPECT_EQ(error.Col, 1);

  error = TakeLastError();
  EXPECT_EQ(error.Code, 0);
  EXPECT_EQ(error.Message, "No error");
  // After reading, the record holds code 0, "No error" and -1 for row and column.
  EXPECT_EQ(error.Row, -1);
  EXPECT_EQ(error.Col, -1);
}

TEST_F(TableEngine, UnknownRecordedCodesReadAsInternalError) {
  for (int code : {-14, -100, 3}) {
    SCOPED_TRACE(code);
    // Codes outside the engine's list read back as code 11 with no cell, and the record is cleared
    // after reading like any other.
    table_detail::RecordError(code, 2, 3);
    const LastError error = TakeLastError();
    EXPECT_EQ(error.Code, 11);
    EXPECT_EQ(error.Message, "Internal error. Unknown error code");
    EXPECT_EQ(error.Row, -1);
    EXPECT_EQ(error.Col, -1);
    EXPECT_EQ(TakeLastError().Code, 0);
  }
}

TEST_F(TableEngine, NullHandlesAreReported) {
  struct Case {
    const char* Name;
    int Result;
    int Code;
  };
  TablePtr table(TableCreate(1, 1));
  TableTheme* theme = TableThemeCreateDefault();
  ASSERT_NE(theme, nullptr);
  // std::function lets calls of different signatures share one loop.
  const std::vector<std::pair<const char*, std::function<int()>>> calls = {
      {"set cell", [] { return TableSetCell(nullptr, 0, 0, nullptr, "x"); }},
      {"set span", [] { return TableSetCellSpan(nullptr, 0, 0, 1, 1); }},
      {"set style", [] { return TableSetCellStyle(nullptr, 0, 0, "Courier", 8.0f, {}, {}); }},
      {"column width", [] { return TableSetColWidth(nullptr, 0, 5.0f); }},
      {"labels", [] { return TableUseLabels(nullptr, true); }},
      {"label grid", [] { return TableUseLabelGrid(nullptr, true); }},
      {"apply theme", [&] { return TableApplyTheme(nullptr, theme); }},
      {"destroy", [] { return TableDestroy(nullptr); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call(), -1);
    // Every call given a null table records the same null-table code.
    EXPECT_EQ(TakeLastError().Code, TableErrNullTable);
  }
  const std::vector<std::pair<const char*, std::function<int()>>> strokes = {
      {"no document", [&] { return TableStroke(nullptr, page_, table.get(), 0, 0, 100, 0); }},
      {"no page", [&] { return TableStroke(doc_, nullptr, table.get(), 0, 0, 100, 0); }},
      {"no table", [&] { return TableStroke(doc_, page_, nullptr, 0, 0, 100, 0); }},
  };
  for (const auto& [name, call] : strokes) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call(), -1);
    // TableStroke reports any of its three null handles as an invalid handle.
    EXPECT_EQ(TakeLastError().Code, TableErrInvalidHandle);
  }
  EXPECT_EQ(TableApplyTheme(table.get(), nullptr), -1);
  EXPECT_EQ(TakeLastError().Code, TableErrInvalidTheme);
  EXPECT_EQ(TableThemeDestroy(nullptr), -1);
  EXPECT_EQ(TakeLastError().Code, TableErrInvalidTheme);
  EXPECT_EQ(TableThemeDestroy(theme), 0);
  // A negative row count makes creation fail with the out-of-range code.
  EXPECT_EQ(TableCreate(-1, 2), nullptr);
  EXPECT_EQ(TakeLastError().Code, TableErrCellOutOfRange);
}

// Text placement checked on the written file with poppler and qpdf.
class TableDrawing : public TableEngine {
 protected:
  void SetUp() override {
    const std::string missing = test::MissingTool({"pdftotext", "qpdf"});
    if (!missing.empty()) {
      GTEST_SKIP() << missing << " is not installed";
    }
    // The tools are checked first, so a skipped case makes no document.
    TableEngine::SetUp();
  }
  test::TempDir dir_;
};

TEST_F(TableDrawing, ContentIsWrappedCentredAndCutToTheCell) {
  // Courier at 10 points: 6 points per character, so a line of 100 points holds 16.
  HPDF_Page_SetTextLeading(page_, 12.0f);
  TablePtr table(TableCreate(1, 1));
  TableUseLabels(table.get(), false);
  ASSERT_EQ(TableSetCell(table.get(), 0, 0, nullptr, "alpha beta gamma delta epsilon zeta"), 0);
  // The cell runs from x 100 to 200 and y 600 to 630, so each line centres on x 150.
  ASSERT_EQ(TableStroke(doc_, page_, table.get(), 100.0f, 600.0f, 100.0f, 30.0f), 0);
  const auto words = test::BboxWords(dir_.Write("wrap.pdf", Save()));

  // Lines: "alpha beta gamma" (96 points), "delta epsilon" (78 points); "zeta" no longer fits.
  const test::Word alpha = test::FindWord(words, "alpha");
  const test::Word gamma = test::FindWord(words, "gamma");
  const test::Word delta = test::FindWord(words, "delta");
  const test::Word epsilon = test::FindWord(words, "epsilon");
  const double centre = 150.0;
  EXPECT_NEAR((alpha.XMin + gamma.XMax) / 2.0, centre, 0.01);
  EXPECT_NEAR((delta.XMin + epsilon.XMax) / 2.0, centre, 0.01);
  EXPECT_NEAR(delta.YMin - alpha.YMin, 12.0, 0.01);
  // pdftotext measures from the top, so the cell's top at 630 points lies at 841.89 − 630 and its
  // bottom at 841.89 − 600.
  EXPECT_GE(alpha.YMin, A4HeightPt - 630.0) << "the first line starts below the cell's top";
  EXPECT_LE(epsilon.YMax, A4HeightPt - 600.0) << "the last line ends above the cell's bottom";
  // "delta epsilon zeta" would be 18 characters, 108 points, so zeta needs a third line, which the
  // 30-point cell cannot hold.
  const bool cut = std::none_of(words.begin(), words.end(), [](const test::Word& w) { return w.Text == "zeta"; });
  EXPECT_TRUE(cut) << "a line below the cell was drawn";
}

TEST_F(TableDrawing, LabelsAndTheirShortGridSitAtTheCellsTopLeft) {
  TablePtr table(TableCreate(2, 2));
  ASSERT_EQ(TableSetCell(table.get(), 0, 1, "Lbl", nullptr), 0);
  // Column 0 takes half of 200 points, so column 1 starts at x = 100 + 100 = 200.
  ASSERT_EQ(TableSetColWidth(table.get(), 0, 50.0f), 0);
  ASSERT_EQ(TableStroke(doc_, page_, table.get(), 100.0f, 500.0f, 200.0f, 0.0f), 0);
  // Two labelled rows of 1.5 × 19 points at automatic height put the table's top at 500 + 57 =
  // 557.
  const float top = 500.0f + 2 * 1.5f * 19.0f;
  const auto operations = test::ContentOperations(dir_.Write("label.pdf", Save()), dir_.Path());

  // Label baseline 1.05 label sizes below the top, inset by the inner border plus 2.
  const auto moved = std::find_if(operations.begin(), operations.end(), [](const test::Operation& op) {
    // The first two-operand move in the content is the label's.
    return op.Operator == "Td" && op.Operands.size() == 2;
  });
  ASSERT_NE(moved, operations.end());
  // 200 + 0.7 + 2 = 202.7 across, and 557 − 9.45 = 547.55 up, for a 9-point label.
  EXPECT_NEAR(moved->Operands[0], 200.0 + 0.7 + 2.0, 1e-3);
  EXPECT_NEAR(moved->Operands[1], top - 1.05 * 9.0, 1e-3);

  // The label grid draws each cell's top edge and only the upper 1.2 label sizes of its left edge.
  const bool shortEdge = std::adjacent_find(operations.begin(), operations.end(),
                                            [&](const test::Operation& a, const test::Operation& b) {
                                              // The short left edge runs from the top at 557 down
                                              // 10.8 points to 546.2.
                                              return a.Operator == "m" && b.Operator == "l" &&
                                                     std::abs(a.Operands[0] - 200.0) < 1e-3 &&
                                                     std::abs(a.Operands[1] - top) < 1e-3 &&
                                                     std::abs(b.Operands[0] - 200.0) < 1e-3 &&
                                                     std::abs(b.Operands[1] - (top - 10.8)) < 1e-3;
                                            }) != operations.end();
  EXPECT_TRUE(shortEdge);
}

}  // namespace
}  // namespace kzx
