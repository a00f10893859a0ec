#pragma once
// The zone table's two lists: the six header texts and the body cells, five
// per row, hottest zone first with the normal row at its place. Every string
// is Windows-1251 bytes.

#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "Experiment.h"
#include "ReportFormatter.h"
#include "TextTable.h"

namespace kzx {

// IDS_37 to IDS_42, in this order.
std::vector<std::string> ZoneTableHeader(const TextTable& texts);

// Rows for zones ZoneCount-1 down to 0, labelled 1, 2, ...; when the normal
// zone n is configured, the normal row ("*%d", the range, two em dashes, the
// normal-zone word) stands just before zone n and the later labels move up by
// one. Evaluates every zone, which may set RunState of `info` to 3.
std::vector<std::string> ZoneTableCells(const TExperiment& run, DeviceInfo& info, const TextTable& texts,
                                        const ReportFormatter& format);

}  // namespace kzx
