/*
 * Builds one run record from the settings copy, the zone counters and the first and last reading
 * times, then composes every section from it in a fixed order. The zone table goes first because
 * its evaluation may mark the run violated in `info`, which the identity pairs, status kind,
 * report number and general section then read.
 */
#include "ReportSections.h"

#include "Experiment.h"
#include "InfoSections.h"
#include "ReportFileName.h"
#include "ReportHeader.h"
#include "ZoneTable.h"

namespace kzx {

ReportSections ComposeSections(DeviceInfo& info, const DeviceSettings& settings, const ZoneCounters& counters,
                               const TextTable& texts, const ReportFormat& format) {
  TExperiment run(settings);
  run.LoadZoneCounters(counters);
  run.AddReading({info.FirstReadingTime(), 0.0f});
  run.AddReading({info.LastReadingTime(), 0.0f});

  const ReportFormatter formatter(format);
  ReportSections s;
  s.HeaderLines = HeaderLines(texts);
  s.ZoneTableHeader = ZoneTableHeader(texts);
  s.ZoneTableCells = ZoneTableCells(run, info, texts, formatter);
  // From here on RunState holds the verdict of the whole run.
  s.IdentityPairs = IdentityPairs(info, texts);
  s.StatusKind = StatusKind(info);
  s.ReportNumber = ReportNumber(info);
  // The file name derives from the Windows-1251 report number.
  s.FileName = SafeFileName(s.ReportNumber);
  s.GeneralInfoPairs = GeneralInfoPairs(run, info, texts, formatter);
  s.SettingsPairs = SettingsPairs(run, texts);
  return s;
}

}  // namespace kzx
