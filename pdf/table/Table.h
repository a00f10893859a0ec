#pragma once

// A small engine that lays out and draws ruled tables on a libharu page.
// Handles and free functions: a table or theme is created by one function and
// released by another. Failing operations return -1 (or a null handle) and
// record an error code with the row and column concerned in a process-wide
// record, read and cleared by TableGetLastError. The record, the top-left
// anchor flag and the last automatic height are process-wide and unguarded:
// the engine is meant for one thread.

#include <hpdf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kzx {

// Error codes kept in the error record; code -n has message n.
inline constexpr int TableErrNone = 0;
inline constexpr int TableErrCellCovered = -1;
inline constexpr int TableErrCellOutOfRange = -2;
inline constexpr int TableErrNullTable = -3;
inline constexpr int TableErrEncoding = -4;
inline constexpr int TableErrOutOfMemory = -5;
inline constexpr int TableErrInvalidHandle = -6;
inline constexpr int TableErrSpanOutOfRange = -7;
inline constexpr int TableErrUndefinedLineStyle = -8;
inline constexpr int TableErrInvalidTheme = -9;
inline constexpr int TableErrNoAutoHeight = -10;
inline constexpr int TableErrUnknownCode = -11;
inline constexpr int TableErrWidthOver100 = -12;
inline constexpr int TableErrColumnsTooNarrow = -13;

// An RGB colour, components 0..1.
struct TableRgb {
  float R = 0;
  float G = 0;
  float B = 0;
};

// One text style. An empty font name means the style has no font of its own.
struct TableStyle {
  std::string Font;
  float Size = 0;
  TableRgb Colour;
  TableRgb Background;
};

// A line width in points and its colour.
struct TableBorder {
  float Width = 0;
  TableRgb Colour;
};

// One grid position. Geometry is in points relative to the table's lower-left
// corner and is filled in by TableStroke.
struct TableCell {
  std::optional<std::string> Label;
  std::optional<std::string> Content;
  int ColSpan = 0;
  int RowSpan = 0;
  float Height = 0;
  float Width = 0;
  float Dx = 0;
  float Dy = 0;
  TableStyle Style;
  // Index (row * cols + col) of the cell whose span covers this one, or -1.
  int Parent = -1;

  // True when another cell's span covers this one: it is neither drawn nor takes text.
  bool Covered() const { return Parent >= 0; }
};

// A table grid; create with TableCreate, release with TableDestroy.
struct Table {
  HPDF_Doc Doc = nullptr;
  HPDF_Page Page = nullptr;
  int Cols = 0;
  int Rows = 0;
  float X = 0;
  float Y = 0;
  float Height = 0;
  float Width = 0;
  TableStyle LabelStyle;
  bool UseLabels = false;
  bool UseLabelGrid = false;
  TableStyle ContentStyle;
  std::vector<TableCell> Cells;
  TableBorder OuterBorder;
  TableBorder InnerBorder;
  std::vector<float> ColWidths;

  // The cell at (row, col); both must be in range.
  TableCell& At(int row, int col) { return Cells[static_cast<std::size_t>(row * Cols + col)]; }
  const TableCell& At(int row, int col) const { return Cells[static_cast<std::size_t>(row * Cols + col)]; }
};

// Styles, borders and switches a table can take over; create with
// TableThemeCreateDefault, release with TableThemeDestroy.
struct TableTheme {
  TableStyle Content;
  TableStyle Label;
  TableStyle Header;
  TableStyle Title;
  TableBorder Inner;
  TableBorder Outer;
  bool UseLabels = false;
  bool UseLabelGrid = false;
};

// A new theme holding the built-in defaults; null (code -5) when out of memory.
TableTheme* TableThemeCreateDefault();

// Releases a theme; -1 (code -9) for a null theme.
int TableThemeDestroy(TableTheme* theme);

// When set, TableStroke takes y as the distance from the page top to the table's top.
void TableSetAnchorTopLeft(bool anchor);

// A new rows x cols table with the default theme applied; null (code -5) when
// out of memory, null (code -2) for a negative size.
Table* TableCreate(int rows, int cols);

// Releases a table with all its cells; -1 (code -3) for a null table.
int TableDestroy(Table* table);

// Copies the theme's content and label styles, borders and switches into the table.
int TableApplyTheme(Table* table, const TableTheme* theme);

// Switches the short label grid on or off.
int TableUseLabelGrid(Table* table, bool use);

// Switches labels on or off; the label grid follows the same switch.
int TableUseLabels(Table* table, bool use);

// Sets a column's width in percent of the table width; 0 means automatic.
int TableSetColWidth(Table* table, int col, float percent);

// Sets a cell's label and content (either may be null) and resets its span to 1 x 1.
int TableSetCell(Table* table, int row, int col, const char* label, const char* content);

// Lets a cell span rowspan rows and colspan columns, covering the others in that area.
int TableSetCellSpan(Table* table, int row, int col, int rowspan, int colspan);

// Sets a cell's own style; a null font leaves the cell without a style of its own.
int TableSetCellStyle(Table* table, int row, int col, const char* font, float size, TableRgb colour,
                      TableRgb background);

// Lays the table out at (x, y) with the given size in points and draws it on
// the page; a height of 0 or less is computed from the row count and styles.
int TableStroke(HPDF_Doc doc, HPDF_Page page, Table* table, float x, float y, float width, float height);

// The automatic height of the last stroke; -1 (code -10) when it had none.
int TableGetLastAutoHeight(float& height);

// Returns the recorded error code with its message, row and column, and clears
// the record. A recorded code outside 0..-13 comes back as 11 with the
// internal-error message and row and column -1.
int TableGetLastError(std::string_view& message, int& row, int& col);

}  // namespace kzx
