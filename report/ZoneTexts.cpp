/*
 * Turns zone verdicts, normal ranges, counter types and minute counts into the report's cell
 * texts. Each helper assembles UTF-8 from text-table words and locale-formatted numbers, then
 * converts the whole string to Windows-1251 once. Every value shown as hours goes through one
 * shared helper.
 */
#include "ZoneTexts.h"

#include "Cp1251.h"

namespace kzx {

namespace {

// Minutes shown as hours with two decimals and the hours word.
std::string HoursText(double minutes, const TextTable& texts, const ReportFormatter& format) {
  // Example: 90 minutes gives 1.5, printed as "1.50" (or "1,50" under a comma locale), followed by
  // a blank and the hours word.
  return Utf8ToCp1251(format.Number("%.2f", minutes * (1.0 / 60.0)) + " " + texts.GetTextOrDefault("IDS_18"));
}

}  // namespace

std::string ReportText(const TextTable& texts, std::string_view id) {
  return Utf8ToCp1251(texts.GetTextOrDefault(id));
}

std::string ConditionText(const ZoneVerdict& verdict, const TextTable& texts, const ReportFormatter& format) {
  // Any kind other than Above takes the "below" word.
  const std::string word = texts.GetTextOrDefault(verdict.Kind == ZoneKind::Above ? "IDS_6" : "IDS_5");
  // "%+5.1f" always shows the sign and pads to five characters: -18 gives "-18.0", 4 gives "
  // +4.0".
  return Utf8ToCp1251(word + " " + format.Number("%+5.1f", verdict.Bound) + " " + texts.GetTextOrDefault("IDS_70"));
}

std::string NormalRangeText(const NormalRange& range, const TextTable& texts, const ReportFormatter& format) {
  // No blank is put between a word and its number; the words carry their own trailing blank.
  return Utf8ToCp1251(texts.GetTextOrDefault("IDS_7") + format.Number("%+.1f", range.Low) + " " +
                      texts.GetTextOrDefault("IDS_8") + format.Number("%+.1f", range.High) + " " +
                      texts.GetTextOrDefault("IDS_70"));
}

std::string CounterTypeText(std::uint8_t counterType, const TextTable& texts) {
  switch (counterType) {
    case 0:
      return ReportText(texts, "IDS_14");
    case 1:
      return ReportText(texts, "IDS_15");
    default:
      // Types without a word print as a number, for example 2 gives "2".
      return std::to_string(counterType);
  }
}

std::string AllowedTimeText(std::uint16_t allowedMinutes, const TextTable& texts, const ReportFormatter& format) {
  // The unlimited marker prints its word instead of an hours figure.
  if (allowedMinutes == ZoneSetting::Unlimited) return ReportText(texts, "IDS_16");
  return HoursText(allowedMinutes, texts, format);
}

std::string ZoneStatusText(const ZoneVerdict& verdict, const TextTable& texts, const ReportFormatter& format) {
  // A zone within its limits shows the OK word.
  if (!verdict.Violated) return ReportText(texts, "IDS_12");
  return HoursText(verdict.CountedMinutes, texts, format);
}

std::string RunStatusText(const DeviceInfo& info, const TextTable& texts) {
  return ReportText(texts, RunViolated(info) ? "IDS_13" : "IDS_12");
}

std::string ElapsedTimeText(std::uint32_t elapsedMinutes, const TextTable& texts, const ReportFormatter& format) {
  return HoursText(elapsedMinutes, texts, format);
}

}  // namespace kzx
