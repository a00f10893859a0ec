/*
 * Lays out a table's cells and draws it on a libharu page. TableStroke stores the document, page,
 * position and size in the table, and works out a height when none is given. LayOut then fills
 * each cell's rectangle. The background, the cell fills, the texts and the inner grid are drawn
 * next, and the outer border is stroked last so it lies on top. Positions are in points from the
 * table's lower-left corner.
 */
#include "Table.h"
#include "TableState.h"

namespace kzx {

using table_detail::Fail;

namespace {

// Every font is taken under the single-byte encoding the report's texts use.
constexpr const char* TextEncoding = "CP1251";

constexpr float AutoRowFactor = 1.5f;
constexpr float MinAutoColPercent = 2.0f;
constexpr float LabelBaselineFactor = 1.05f;
constexpr float LabelGridFactor = 1.2f;
constexpr float TextInset = 2.0f;

// Set to 0 at each stroke, so it only reports a height the latest stroke computed.
constinit float LastAutoHeight = 0.0f;

// Computes every cell's rectangle; fills automatic column widths in place.
int LayOut(Table& table) {
  float sum = 0.0f;
  int fixed = 0;
  for (float width : table.ColWidths) {
    if (width > 0.0f) {
      sum += width;
      ++fixed;
    }
  }
  if (sum > 100.0f) {
    return Fail(TableErrWidthOver100);
  }
  // Columns of width 0 share what the fixed widths leave: widths 5, 0, 0, 0, 0 give each of the
  // four 23.75 percent. When every column is fixed, the other value is only checked.
  const float automatic = fixed < table.Cols ? (100.0f - sum) / static_cast<float>(table.Cols - fixed)
                                             : 100.0f / static_cast<float>(table.Cols);
  if (automatic < MinAutoColPercent) {
    return Fail(TableErrColumnsTooNarrow);
  }
  for (float& width : table.ColWidths) {
    if (width == 0.0f) {
      width = automatic;
    }
  }

  const float rowHeight = table.Height / static_cast<float>(table.Rows);
  for (int row = 0; row < table.Rows; ++row) {
    // Row 0 is the top row, so its Dy is the highest: with 4 rows of 10 pt, row 0 starts 30 pt
    // above the table's bottom.
    const float dy = static_cast<float>(table.Rows - 1 - row) * rowHeight;
    float dx = 0.0f;
    for (int col = 0; col < table.Cols; ++col) {
      TableCell& cell = table.At(row, col);
      cell.Dx = dx;
      cell.Dy = dy;
      cell.Width = table.ColWidths[static_cast<std::size_t>(col)] * 0.01f * table.Width;
      cell.Height = rowHeight;
      dx += cell.Width;
    }
  }

  for (int row = 0; row < table.Rows; ++row) {
    for (int col = 0; col < table.Cols; ++col) {
      TableCell& cell = table.At(row, col);
      if (cell.RowSpan > 1) {
        // A spanning cell takes the bottom of its last row and the summed widths of its columns,
        // which the pass above has already set.
        cell.Dy = table.At(row + cell.RowSpan - 1, col).Dy;
        cell.Height = rowHeight * static_cast<float>(cell.RowSpan);
      }
      if (cell.ColSpan > 1) {
        float width = 0.0f;
        for (int c = col; c < col + cell.ColSpan; ++c) {
          width += table.At(row, c).Width;
        }
        cell.Width = width;
      }
    }
  }
  return 0;
}

void ApplyStyle(const Table& table, const TableStyle& style) {
  // A lookup that failed earlier leaves libharu's document error set, which
  // would make every later lookup and the final save fail as well.
  HPDF_ResetError(table.Doc);
  HPDF_Font font = HPDF_GetFont(table.Doc, style.Font.c_str(), TextEncoding);
  HPDF_Page_SetFontAndSize(table.Page, font, style.Size);
  HPDF_Page_SetRGBFill(table.Page, style.Colour.R, style.Colour.G, style.Colour.B);
  HPDF_Page_SetTextRenderingMode(table.Page, HPDF_FILL);
}

void DrawCellTexts(const Table& table, const TableCell& cell, int col) {
  const float left = table.X + cell.Dx;
  const float bottom = table.Y + cell.Dy;
  const float top = bottom + cell.Height;
  // Text in the first column clears the outer border's width, text in the others the inner
  // border's.
  const float inset = (col == 0 ? table.OuterBorder.Width : table.InnerBorder.Width) + TextInset;

  if (cell.Label && table.UseLabels) {
    ApplyStyle(table, table.LabelStyle);
    HPDF_Page_BeginText(table.Page);
    HPDF_Page_MoveTextPos(table.Page, left + inset, top - LabelBaselineFactor * table.LabelStyle.Size);
    HPDF_Page_ShowText(table.Page, cell.Label->c_str());
    HPDF_Page_EndText(table.Page);
  }

  // The table's content style is set first, then replaced when the cell has its own font.
  ApplyStyle(table, table.ContentStyle);
  if (!cell.Style.Font.empty()) {
    ApplyStyle(table, cell.Style);
  }
  if (cell.Content) {
    HPDF_Page_BeginText(table.Page);
    // Content is centred in the full cell rectangle, so a spanning cell centres it over its whole
    // span.
    HPDF_Page_TextRect(table.Page, left, top, left + cell.Width, bottom, cell.Content->c_str(), HPDF_TALIGN_CENTER,
                       nullptr);
    HPDF_Page_EndText(table.Page);
  }
}

void StrokeCellGrid(const Table& table, const TableCell& cell) {
  HPDF_Page page = table.Page;
  const float left = table.X + cell.Dx;
  const float bottom = table.Y + cell.Dy;
  const float top = bottom + cell.Height;
  HPDF_Page_SetLineWidth(page, table.InnerBorder.Width);
  if (table.UseLabelGrid) {
    // The label grid draws only the top edge and a left tick of 1.2 times the label size, or the
    // full left edge for a row-spanning cell.
    const float edge = cell.RowSpan > 1 ? cell.Height : LabelGridFactor * table.LabelStyle.Size;
    HPDF_Page_MoveTo(page, left, top);
    HPDF_Page_LineTo(page, left, top - edge);
    HPDF_Page_MoveTo(page, left, top);
    HPDF_Page_LineTo(page, left + cell.Width, top);
  } else {
    HPDF_Page_Rectangle(page, left, bottom, cell.Width, cell.Height);
  }
  HPDF_Page_Stroke(page);
}

}  // namespace

int TableStroke(HPDF_Doc doc, HPDF_Page page, Table* table, float x, float y, float width, float height) {
  if (doc == nullptr || page == nullptr || table == nullptr) {
    return Fail(TableErrInvalidHandle);
  }
  LastAutoHeight = 0.0f;
  if (height <= 0.0f) {
    const float labelSize = table->UseLabels ? table->LabelStyle.Size : 0.0f;
    // Each row gets 1.5 times the content size, plus the label size when labels are on: 4 rows at
    // 10 and 9 pt give 114 pt.
    height = static_cast<float>(table->Rows) * AutoRowFactor * (table->ContentStyle.Size + labelSize);
    LastAutoHeight = height;
  }
  if (table_detail::AnchorIsTopLeft()) {
    // Turns a distance from the top into libharu's bottom-up y of the lower edge: on an 842 pt
    // page, y 100 and height 60 give 682.
    y = HPDF_Page_GetHeight(page) - y - height;
  }
  table->Doc = doc;
  table->Page = page;
  table->X = x;
  table->Y = y;
  table->Width = width;
  table->Height = height;
  if (LayOut(*table) != 0) {
    return -1;
  }

  const TableRgb& ground = table->ContentStyle.Background;
  HPDF_Page_SetRGBFill(page, ground.R, ground.G, ground.B);
  HPDF_Page_Rectangle(page, x, y, width, height);
  HPDF_Page_Fill(page);

  const TableBorder& inner = table->InnerBorder;
  HPDF_Page_SetRGBStroke(page, inner.Colour.R, inner.Colour.G, inner.Colour.B);
  HPDF_Page_SetLineWidth(page, inner.Width);
  for (int row = 0; row < table->Rows; ++row) {
    for (int col = 0; col < table->Cols; ++col) {
      const TableCell& cell = table->At(row, col);
      // Covered cells are skipped, and the spanning cell draws over their area.
      if (cell.Covered()) {
        continue;
      }
      if (!cell.Style.Font.empty()) {
        const TableRgb& fill = cell.Style.Background;
        HPDF_Page_SetRGBFill(page, fill.R, fill.G, fill.B);
        HPDF_Page_Rectangle(page, x + cell.Dx, y + cell.Dy, cell.Width, cell.Height);
        HPDF_Page_Fill(page);
      }
      DrawCellTexts(*table, cell, col);
      StrokeCellGrid(*table, cell);
    }
  }

  const TableBorder& outer = table->OuterBorder;
  HPDF_Page_SetRGBStroke(page, outer.Colour.R, outer.Colour.G, outer.Colour.B);
  HPDF_Page_SetLineWidth(page, outer.Width);
  HPDF_Page_Rectangle(page, x, y, width, height);
  HPDF_Page_Stroke(page);
  return 0;
}

int TableGetLastAutoHeight(float& height) {
  if (!(LastAutoHeight > 0.0f)) {
    return Fail(TableErrNoAutoHeight);
  }
  height = LastAutoHeight;
  return 0;
}

}  // namespace kzx
