#pragma once
// Text forms of the zone evaluation's results, as the report prints them.
// Every function returns Windows-1251 bytes; words come from the text table.

#include <cstdint>
#include <string>
#include <string_view>

#include "DeviceRecords.h"
#include "ReportFormatter.h"
#include "TextTable.h"
#include "ZoneEvaluation.h"

namespace kzx {

// The text of `id` in the table's active language, as Windows-1251 bytes.
std::string ReportText(const TextTable& texts, std::string_view id);

// "below"/"above" and " %+5.1f %s" with the bound and the degree unit.
std::string ConditionText(const ZoneVerdict& verdict, const TextTable& texts, const ReportFormatter& format);

// "%s%+.1f %s%+.1f %s": from-word, Low, to-word, High, degree unit.
std::string NormalRangeText(const NormalRange& range, const TextTable& texts, const ReportFormatter& format);

// "Cumulative" for 0, "Resettable" for 1; any other type as its number ("%d"),
// since the table has words for these two only.
std::string CounterTypeText(std::uint8_t counterType, const TextTable& texts);

// "Unlimited" for 0xFFFF, otherwise the minutes as hours ("%.2f %s").
std::string AllowedTimeText(std::uint16_t allowedMinutes, const TextTable& texts, const ReportFormatter& format);

// "OK" for a zone within its limits; a violated zone shows its counted minutes
// as hours instead.
std::string ZoneStatusText(const ZoneVerdict& verdict, const TextTable& texts, const ReportFormatter& format);

// "VIOLATION" when RunState is 3, otherwise "OK".
std::string RunStatusText(const DeviceInfo& info, const TextTable& texts);

// The elapsed minutes as hours ("%.2f %s"); only whole minutes count.
std::string ElapsedTimeText(std::uint32_t elapsedMinutes, const TextTable& texts, const ReportFormatter& format);

}  // namespace kzx
