/*
 * Creates, themes and edits table grids for TableStroke to draw. Each setter checks its handle and
 * position, and on failure records an error through Fail and returns -1. A span is kept as a
 * Parent index on every covered cell, pointing to the spanning cell, and TableSetCell refuses to
 * write to covered cells. Cells are stored row by row, so Index and At agree on row * Cols + col.
 */
#include "Table.h"
#include "TableState.h"

#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>

namespace kzx {

using table_detail::Fail;

namespace {

// Process-wide: TableStroke reads it through AnchorIsTopLeft, so it holds for every later stroke
// until changed.
constinit bool AnchorTopLeft = false;

bool InRange(const Table& table, int row, int col) {
  return row >= 0 && row < table.Rows && col >= 0 && col < table.Cols;
}

int Index(const Table& table, int row, int col) { return row * table.Cols + col; }

// Clears the parent of every cell in the area that this cell's current span covers.
void UncoverSpan(Table& table, int row, int col) {
  const TableCell& owner = table.At(row, col);
  const int self = Index(table, row, col);
  // Only cells pointing to this one are cleared, and the loops stop at the grid's edge.
  for (int r = row; r < row + owner.RowSpan && r < table.Rows; ++r) {
    for (int c = col; c < col + owner.ColSpan && c < table.Cols; ++c) {
      TableCell& cell = table.At(r, c);
      if (cell.Parent == self) {
        cell.Parent = -1;
      }
    }
  }
}

}  // namespace

namespace table_detail {

bool AnchorIsTopLeft() { return AnchorTopLeft; }

}  // namespace table_detail

TableTheme* TableThemeCreateDefault() {
  auto* theme = new (std::nothrow) TableTheme;
  if (theme == nullptr) {
    Fail(TableErrOutOfMemory);
    return nullptr;
  }
  // TableApplyTheme does not copy Header and Title; callers read them from the theme directly.
  theme->Title = {"Helvetica-Bold", 11.0f, {0.2f, 0.0f, 0.0f}, {0.9f, 0.9f, 0.9f}};
  theme->Header = {"Helvetica-Bold", 10.0f, {0.2f, 0.0f, 0.0f}, {0.9f, 0.9f, 0.97f}};
  theme->Label = {"Times-Italic", 9.0f, {0.4f, 0.4f, 0.4f}, {1.0f, 1.0f, 1.0f}};
  theme->Content = {"Courier", 10.0f, {0.2f, 0.2f, 0.2f}, {1.0f, 1.0f, 1.0f}};
  theme->Inner = {0.7f, {0.5f, 0.5f, 0.5f}};
  theme->Outer = {1.0f, {0.2f, 0.2f, 0.2f}};
  theme->UseLabels = true;
  theme->UseLabelGrid = true;
  return theme;
}

int TableThemeDestroy(TableTheme* theme) {
  if (theme == nullptr) {
    return Fail(TableErrInvalidTheme);
  }
  delete theme;
  return 0;
}

void TableSetAnchorTopLeft(bool anchor) { AnchorTopLeft = anchor; }

Table* TableCreate(int rows, int cols) {
  if (rows < 0 || cols < 0) {
    Fail(TableErrCellOutOfRange, rows, cols);
    return nullptr;
  }
  try {
    auto table = std::make_unique<Table>();
    table->Rows = rows;
    table->Cols = cols;
    // Counted in 64 bits, so 70000 x 70000 is caught instead of wrapping. The count must also fit
    // an int, because At multiplies row * Cols in int.
    const auto count = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols);
    if (count > table->Cells.max_size() || rows * static_cast<std::int64_t>(cols) > INT32_MAX) {
      throw std::bad_alloc();
    }
    table->Cells.resize(static_cast<std::size_t>(count));
    table->ColWidths.assign(static_cast<std::size_t>(cols), 0.0f);
    // TableThemeDestroy releases the temporary theme however this block is left. On null, the
    // out-of-memory code is already recorded.
    std::unique_ptr<TableTheme, int (*)(TableTheme*)> theme(TableThemeCreateDefault(), TableThemeDestroy);
    if (!theme) {
      return nullptr;
    }
    TableApplyTheme(table.get(), theme.get());
    // Ownership passes to the caller, who frees the table with TableDestroy.
    return table.release();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  Fail(TableErrOutOfMemory);
  return nullptr;
}

int TableDestroy(Table* table) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  delete table;
  return 0;
}

int TableApplyTheme(Table* table, const TableTheme* theme) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  if (theme == nullptr) {
    return Fail(TableErrInvalidTheme);
  }
  table->ContentStyle = theme->Content;
  table->LabelStyle = theme->Label;
  table->InnerBorder = theme->Inner;
  table->OuterBorder = theme->Outer;
  table->UseLabels = theme->UseLabels;
  table->UseLabelGrid = theme->UseLabelGrid;
  return 0;
}

int TableUseLabelGrid(Table* table, bool use) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  table->UseLabelGrid = use;
  return 0;
}

int TableUseLabels(Table* table, bool use) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  table->UseLabels = use;
  // Both switches follow one value, so a grid without labels needs a later TableUseLabelGrid call.
  table->UseLabelGrid = use;
  return 0;
}

int TableSetColWidth(Table* table, int col, float percent) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  if (col < 0 || col >= table->Cols) {
    return Fail(TableErrCellOutOfRange, -1, col);
  }
  // Written so that NaN fails too. A width of 0 marks the column as automatic for LayOut.
  if (!(percent >= 0.0f && percent <= 100.0f)) {
    return Fail(TableErrWidthOver100, -1, col);
  }
  table->ColWidths[static_cast<std::size_t>(col)] = percent;
  return 0;
}

int TableSetCell(Table* table, int row, int col, const char* label, const char* content) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  if (!InRange(*table, row, col)) {
    return Fail(TableErrCellOutOfRange, row, col);
  }
  TableCell& cell = table->At(row, col);
  if (cell.Covered()) {
    return Fail(TableErrCellCovered, row, col);
  }
  // Both strings are built before either is stored, so a failed allocation leaves the cell as it
  // was.
  try {
    std::optional<std::string> newLabel;
    std::optional<std::string> newContent;
    if (label != nullptr) {
      newLabel.emplace(label);
    }
    if (content != nullptr) {
      newContent.emplace(content);
    }
    cell.Label = std::move(newLabel);
    cell.Content = std::move(newContent);
  } catch (const std::bad_alloc&) {
    return Fail(TableErrOutOfMemory, row, col);
  }
  cell.ColSpan = 1;
  cell.RowSpan = 1;
  return 0;
}

int TableSetCellSpan(Table* table, int row, int col, int rowspan, int colspan) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  if (!InRange(*table, row, col)) {
    return Fail(TableErrCellOutOfRange, row, col);
  }
  // A span below 1 x 1 would make the layout reach outside the grid.
  if (rowspan < 1 || colspan < 1 || static_cast<std::int64_t>(row) + rowspan - 1 >= table->Rows ||
      static_cast<std::int64_t>(col) + colspan - 1 >= table->Cols) {
    return Fail(TableErrSpanOutOfRange, row, col);
  }
  TableCell& cell = table->At(row, col);
  if (cell.Covered()) {
    return Fail(TableErrCellCovered, row, col);
  }
  // The old area is freed first, so a smaller new span leaves no stale covered cells. With Cols 5,
  // a 2 x 3 span from (0, 1) gives cells (0, 2), (0, 3) and (1, 1) to (1, 3) the Parent 1.
  UncoverSpan(*table, row, col);
  cell.RowSpan = rowspan;
  cell.ColSpan = colspan;
  const int self = Index(*table, row, col);
  for (int r = row; r < row + rowspan; ++r) {
    for (int c = col; c < col + colspan; ++c) {
      if (r == row && c == col) {
        continue;
      }
      TableCell& covered = table->At(r, c);
      covered.Parent = self;
      // Covered cells drop any span of their own, so LayOut never widens them.
      covered.RowSpan = 1;
      covered.ColSpan = 1;
    }
  }
  return 0;
}

int TableSetCellStyle(Table* table, int row, int col, const char* font, float size, TableRgb colour,
                      TableRgb background) {
  if (table == nullptr) {
    return Fail(TableErrNullTable);
  }
  if (!InRange(*table, row, col)) {
    return Fail(TableErrCellOutOfRange, row, col);
  }
  try {
    // A null font is stored as an empty name, which TableStroke reads as no own style: then
    // neither this background nor this font is applied.
    table->At(row, col).Style = {font != nullptr ? font : "", size, colour, background};
  } catch (const std::bad_alloc&) {
    return Fail(TableErrOutOfMemory, row, col);
  }
  return 0;
}

}  // namespace kzx
