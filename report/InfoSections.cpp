/*
 * Assembles the two lists the header describes: labels come from the text table by key, while
 * values are formatted by ReportFormatter as UTF-8 and converted to Windows-1251 before they join
 * the list.
 */
#include "InfoSections.h"

#include "Cp1251.h"
#include "ZoneEvaluation.h"
#include "ZoneTexts.h"

namespace kzx {

namespace {

// The number, a space, then the IDS_19 text; for example, 15 gives "15 " followed by that text.
std::string MinutesText(unsigned minutes, const TextTable& texts) {
  return std::to_string(minutes) + " " + ReportText(texts, "IDS_19");
}

}  // namespace

std::vector<std::string> GeneralInfoPairs(const TExperiment& run, const DeviceInfo& info, const TextTable& texts,
                                          const ReportFormatter& format) {
  // The first entry has no value because it is the section heading, so label/value pairs start at
  // index 1.
  std::vector<std::string> pairs = {
      ReportText(texts, "IDS_55"),
      ReportText(texts, "IDS_56"), Utf8ToCp1251(format.TimeZone()),
      ReportText(texts, "IDS_57"), Utf8ToCp1251(format.DateTime(run.FirstReadingTime())),
  };
  // The violation pair goes in only for a violated run, between the first- and last-reading pairs,
  // which makes the list 11 strings instead of 9.
  if (RunViolated(info)) {
    pairs.push_back(ReportText(texts, "IDS_69"));
    pairs.push_back(Utf8ToCp1251(format.DateTime(info.ViolationTime())));
  }
  pairs.push_back(ReportText(texts, "IDS_58"));
  pairs.push_back(Utf8ToCp1251(format.DateTime(run.LastReadingTime())));
  pairs.push_back(ReportText(texts, "IDS_60"));
  pairs.push_back(ElapsedTimeText(ElapsedMinutes(run), texts, format));
  return pairs;
}

std::vector<std::string> SettingsPairs(const TExperiment& run, const TextTable& texts) {
  // The delay is held as a byte (0 to 255); 0 selects the IDS_17 text instead of a minutes value.
  const std::uint8_t delay = run.Settings.StartDelay();
  return {ReportText(texts, "IDS_61"),
          ReportText(texts, "IDS_64"), delay == 0 ? ReportText(texts, "IDS_17") : MinutesText(delay, texts),
          ReportText(texts, "IDS_66"), MinutesText(run.Settings.LoggingInterval(), texts)};
}

}  // namespace kzx
