/*
 * Builds the zone table through the table engine and draws it from the top left at the given
 * millimetre margin and y. It has a two-row header from ZoneTableHeader and five-column body rows
 * from ZoneTableCells, and it returns the y below the table.
 */
#include "Pdfreport.h"
#include "Table.h"
#include "Units.h"

namespace kzx {

namespace {

constexpr int ZoneColumns = 5;
constexpr int HeaderRows = 2;
constexpr float NumberColumnPercent = 5.0f;
constexpr float BodyFontSize = 8.0f;
constexpr std::size_t HeaderTexts = 6;

}  // namespace

// Layout: rows 0-1 hold the header (number and status captions spanning both
// rows, the configuration caption spanning columns 1-3 above its three column
// captions); each further row holds five body texts.
float TpdfReport::DrawZoneTable(float margin, float y) {
  HPDF_Page page = CurrentPage();
  TableTheme* theme = TableThemeCreateDefault();
  if (theme == nullptr) {
    return y;
  }
  const TableStyle content = theme->Content;
  TableSetAnchorTopLeft(true);

  // Cells beyond a multiple of five are dropped: 12 cells make two body rows.
  const int bodyRows = static_cast<int>(ZoneTableCells.size() / ZoneColumns);
  const int rows = HeaderRows + bodyRows;
  Table* table = TableCreate(rows, ZoneColumns);
  TableUseLabelGrid(table, false);
  TableUseLabels(table, false);

  // Padding to six texts lets a shorter header still fill every caption cell, with empty strings.
  std::vector<std::string> header = ZoneTableHeader;
  header.resize(HeaderTexts);

  const TableStyle& title = theme->Title;
  auto topStyle = [&](int col) {
    TableSetCellStyle(table, 0, col, BoldFontName, content.Size, title.Colour, title.Background);
  };
  TableSetColWidth(table, 0, NumberColumnPercent);
  TableSetCell(table, 0, 0, nullptr, header[0].c_str());
  TableSetCellSpan(table, 0, 0, 2, 1);
  topStyle(0);
  TableSetCell(table, 0, 1, nullptr, header[1].c_str());
  TableSetCellSpan(table, 0, 1, 1, 3);
  topStyle(1);
  TableSetCell(table, 0, 4, nullptr, header[2].c_str());
  TableSetCellSpan(table, 0, 4, 2, 1);
  topStyle(4);

  const TableStyle& subheader = theme->Header;
  for (int col = 1; col <= 3; ++col) {
    // Header texts 3 to 5 go to columns 1 to 3 of the second row.
    TableSetCell(table, 1, col, nullptr, header[static_cast<std::size_t>(col) + 2].c_str());
    TableSetCellStyle(table, 1, col, ItalicFontName, content.Size, subheader.Colour, subheader.Background);
  }

  std::size_t next = 0;
  for (int row = HeaderRows; row < rows; ++row) {
    for (int col = 0; col < ZoneColumns; ++col) {
      TableSetCell(table, row, col, nullptr, ZoneTableCells[next++].c_str());
      TableSetCellStyle(table, row, col, RegularFontName, BodyFontSize, content.Colour, content.Background);
    }
  }
  // Released after the last use of title and subheader, which refer into the theme; content is a
  // copy.
  TableThemeDestroy(theme);

  const float widthPt = HPDF_Page_GetWidth(page) - 2.0f * MmToPt(margin);
  // A height of 0 lets TableStroke size the table from its rows and styles and record that height.
  TableStroke(Doc, page, table, MmToPt(margin), MmToPt(y), widthPt, 0.0f);
  float height = 0.0f;
  // With no automatic height recorded, the table adds nothing to y.
  if (TableGetLastAutoHeight(height) != 0) {
    height = 0.0f;
  }
  TableDestroy(table);
  return y + PtToMm(height);
}

}  // namespace kzx
