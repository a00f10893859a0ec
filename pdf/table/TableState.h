#pragma once

// Process-wide state of the table engine, shared by its source files.

namespace kzx::table_detail {

// Overwrites the error record with code, row and column.
void RecordError(int code, int row, int col);

// Records code with its row and column and returns -1, the engine's failure result.
int Fail(int code, int row = -1, int col = -1);

// The top-left anchor flag.
bool AnchorIsTopLeft();

}  // namespace kzx::table_detail
