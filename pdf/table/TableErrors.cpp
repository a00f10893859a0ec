/*
 * Keeps the engine's single last-error record and turns its code into a message. Fail overwrites
 * the record and returns -1, and TableGetLastError hands the record back and clears it.
 */
#include "Table.h"
#include "TableState.h"

#include <array>

namespace kzx {

namespace {

struct ErrorRecord {
  int Code = TableErrNone;
  int Row = -1;
  int Col = -1;
};

constinit ErrorRecord LastError{};

// Indexed by the negated code, so the order must match the TableErr constants: code -7 reads entry
// 7.
constexpr std::array<std::string_view, 14> Messages = {
    "No error",
    "Cell is part of another spanning cell",
    "Cell row and column exceeds table dimension",
    "Table handle is NULL",
    "Text encoding error",
    "Out of memory",
    "Invalid table handle",
    "Cell spanning will exceed table dimension",
    "Use of undefined line style",
    "Invalid theme handler",
    "No auto height available",
    "Internal error. Unknown error code",
    "Total column width exceeds 100%",
    "Calculated width of columns too small",
};

}  // namespace

namespace table_detail {

void RecordError(int code, int row, int col) { LastError = {code, row, col}; }

int Fail(int code, int row, int col) {
  RecordError(code, row, col);
  return -1;
}

}  // namespace table_detail

int TableGetLastError(std::string_view& message, int& row, int& col) {
  ErrorRecord recorded = LastError;
  LastError = {};
  // Known codes run from 0 down to -13, so a recorded -14 or 3 takes the internal-error branch.
  const bool known = recorded.Code <= 0 && recorded.Code > -static_cast<int>(Messages.size());
  if (!known) {
    // Reported under the internal-error message with its positive number, so
    // it can never be mistaken for a code the engine records.
    message = Messages[static_cast<std::size_t>(-TableErrUnknownCode)];
    row = -1;
    col = -1;
    return -TableErrUnknownCode;
  }
  message = Messages[static_cast<std::size_t>(-recorded.Code)];
  row = recorded.Row;
  col = recorded.Col;
  return recorded.Code;
}

}  // namespace kzx
