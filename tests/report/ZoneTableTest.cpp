/*
 * Checks the zone table: a six-heading header, and a flat list of cells with five per zone row,
 * built from a run's settings and counters. Each row gives a number (starred for the normal zone),
 * the temperature condition, the counter type, the allowed time and a status. The counter type
 * decides how a zone is judged: cumulative zones by total minutes, others by the longest stay. A
 * zone over its limit shows its hours as status and sets the run state in the DeviceInfo passed in
 * to 3. Expected rows are written in UTF-8 with points and converted here.
 */
#include "ZoneTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace kzx {
namespace {

using test::Cp;
using Row = std::array<std::string, 5>;

// ZoneTableCells returns no row structure, so tests regroup its cells by this width.
constexpr std::size_t kColumns = 5;

// Records a failure when the cell count is not a multiple of five.
std::vector<Row> Rows(const std::vector<std::string>& cells) {
  EXPECT_EQ(cells.size() % kColumns, 0u);
  std::vector<Row> rows(cells.size() / kColumns);
  for (std::size_t i = 0; i < cells.size(); ++i) rows[i / kColumns][i % kColumns] = cells[i];
  return rows;
}

// The decimal point between two digits turned into a comma; "hrs." keeps its dot.
std::string WithComma(std::string s) {
  // Starts at 1 and stops one short of the end so that both neighbours exist. "+45.0" becomes
  // "+45,0" and "10.00 hrs." becomes "10,00 hrs.".
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '.' && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
      s[i] = ',';
    }
  }
  return s;
}

// Matches a comma locale's output by applying WithComma before converting to the code page.
std::vector<Row> Expected(const std::vector<Row>& utf8, bool comma) {
  std::vector<Row> rows;
  for (const Row& r : utf8) {
    Row row;
    for (std::size_t c = 0; c < kColumns; ++c) row[c] = Cp(comma ? WithComma(r[c]) : r[c]);
    rows.push_back(row);
  }
  return rows;
}

// Temperatures use a width of five, so +8.0 gets an extra space. The normal row spans two
// thresholds and has dashes for counter type and allowed time.
const std::vector<Row> kDefaultsEnglish = {
    Row{"1", "above +45.0 degC", "Cumulative", "1.00 hrs.", "OK"},
    Row{"2", "above +30.0 degC", "Cumulative", "10.00 hrs.", "OK"},
    Row{"3", "above +20.0 degC", "Cumulative", "20.00 hrs.", "OK"},
    Row{"4", "above  +8.0 degC", "Cumulative", "48.00 hrs.", "OK"},
    Row{"*5", " +2.0 to +8.0 degC", "—", "—", "NORMAL ZONE"},
    Row{"6", "below  +2.0 degC", "Resettable", "Unlimited", "OK"},
    Row{"7", "below  -0.5 degC", "Resettable", "1.00 hrs.", "OK"},
    Row{"8", "below -20.0 degC", "Resettable", "0.00 hrs.", "OK"},
};

const std::vector<Row> kDefaultsRussian = {
    Row{"1", "выше +45.0 °C", "Кумулятивный", "1.00 час.", "НОРМА"},
    Row{"2", "выше +30.0 °C", "Кумулятивный", "10.00 час.", "НОРМА"},
    Row{"3", "выше +20.0 °C", "Кумулятивный", "20.00 час.", "НОРМА"},
    Row{"4", "выше  +8.0 °C", "Кумулятивный", "48.00 час.", "НОРМА"},
    Row{"*5", "от +2.0 до +8.0 °C", "—", "—", "НОРМАЛЬНАЯ ЗОНА"},
    Row{"6", "ниже  +2.0 °C", "Сбрасываемый", "Без ограничений", "НОРМА"},
    Row{"7", "ниже  -0.5 °C", "Сбрасываемый", "1.00 час.", "НОРМА"},
    Row{"8", "ниже -20.0 °C", "Сбрасываемый", "0.00 час.", "НОРМА"},
};

struct DefaultsCase {
  const char* Name;
  Language Texts;
  const char* Locale;
  bool Comma;
};

class DefaultSettingsTable : public ::testing::TestWithParam<DefaultsCase> {};

// Text language and number locale are independent, so Russian texts with points and English texts
// with commas are both checked. Zero counters leave the run state at 0.
TEST_P(DefaultSettingsTable, EveryCellOfEveryRow) {
  const DefaultsCase& c = GetParam();
  TExperiment run(DefaultDeviceSettings());
  run.LoadZoneCounters(ZoneCounters{});
  DeviceInfo info;
  const ReportFormatter format({c.Locale, {}});
  const std::vector<Row> rows = Rows(ZoneTableCells(run, info, InterfaceTexts(c.Texts), format));
  EXPECT_EQ(rows, Expected(c.Texts == Language::English ? kDefaultsEnglish : kDefaultsRussian, c.Comma));
  ASSERT_EQ(rows.size(), 8u);
  // The dash cells are also compared as raw code-page bytes rather than through Cp.
  EXPECT_EQ(rows[4][2], "\x97");
  EXPECT_EQ(rows[4][3], "\x97");
  EXPECT_EQ(info.RunState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultSettingsTable,
                         ::testing::Values(DefaultsCase{"EnglishPoint", Language::English, "en_US.UTF-8", false},
                                           DefaultsCase{"EnglishComma", Language::English, "ru_RU.UTF-8", true},
                                           DefaultsCase{"RussianPoint", Language::Russian, "en_US.UTF-8", false},
                                           DefaultsCase{"RussianComma", Language::Russian, "ru_RU.UTF-8", true}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(ZoneTableHeader, SixHeadingsInOrder) {
  EXPECT_EQ(ZoneTableHeader(InterfaceTexts(Language::Russian)),
            (std::vector<std::string>{Cp("№"), Cp("Конфигурация"), Cp("Состояние"), Cp("Температура"),
                                      Cp("Тип счетчика"), Cp("Разрешенное время")}));
  EXPECT_EQ(ZoneTableHeader(InterfaceTexts(Language::English)),
            (std::vector<std::string>{"No", "Configuration", "Status", "Temperature", "Counter type", "Allowed time"}));
}

struct PlacementCase {
  const char* Name;
  std::uint8_t ZoneCount;
  std::uint8_t NormalZone;
  std::vector<std::string> Labels;
  std::vector<std::string> Conditions;
};

class NormalRowPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Zero counters keep the run state at the 1 it was set to.
TEST_P(NormalRowPlacement, LabelsAndTemperatureColumn) {
  const PlacementCase& c = GetParam();
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZoneCount(c.ZoneCount);
  s.SetNormalZone(c.NormalZone);
  TExperiment run(s);
  run.LoadZoneCounters(ZoneCounters{});
  DeviceInfo info;
  info.SetRunState(1);
  const ReportFormatter format({"en_US.UTF-8", {}});
  std::vector<std::string> labels;
  std::vector<std::string> conditions;
  for (const Row& row : Rows(ZoneTableCells(run, info, InterfaceTexts(Language::English), format))) {
    labels.push_back(row[0]);
    conditions.push_back(row[1]);
  }
  EXPECT_EQ(labels, c.Labels);
  EXPECT_EQ(conditions, c.Conditions);
  EXPECT_EQ(info.RunState(), 1);
}

// The starred row is number count minus normal zone: 7 - 6 = 1, 7 - 0 = 7, and 8 - 2 = 6 once a
// count of 255 is limited to 8. Rows before it read "above" and rows after it "below". When the
// normal zone is not below the count, no row is starred and the table has count rows, all "below".
// A count of zero gives no rows.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalRowPlacement,
    ::testing::Values(
        PlacementCase{"NormalIsTheHottestZone", 7, 6,
                      {"*1", "2", "3", "4", "5", "6", "7", "8"},
                      {" +45.0 to +0.0 degC", "below +45.0 degC", "below +30.0 degC", "below +20.0 degC",
                       "below  +8.0 degC", "below  +2.0 degC", "below  -0.5 degC", "below -20.0 degC"}},
        PlacementCase{"NormalIsTheColdestZone", 7, 0,
                      {"1", "2", "3", "4", "5", "6", "*7", "8"},
                      {"above +45.0 degC", "above +30.0 degC", "above +20.0 degC", "above  +8.0 degC",
                       "above  +2.0 degC", "above  -0.5 degC", " -20.0 to -0.5 degC", "below -20.0 degC"}},
        PlacementCase{"NormalBeyondTheZones", 7, 7,
                      {"1", "2", "3", "4", "5", "6", "7"},
                      {"below +45.0 degC", "below +30.0 degC", "below +20.0 degC", "below  +8.0 degC",
                       "below  +2.0 degC", "below  -0.5 degC", "below -20.0 degC"}},
        PlacementCase{"NoZones", 0, 2, {}, {}},
        PlacementCase{"OneZoneThatIsNormal", 1, 0, {"*1", "2"}, {" -20.0 to +0.0 degC", "below -20.0 degC"}},
        PlacementCase{"CountAboveEightIsLimitedToEight", 255, 2,
                      {"1", "2", "3", "4", "5", "*6", "7", "8", "9"},
                      {"above +55.0 degC", "above +45.0 degC", "above +30.0 degC", "above +20.0 degC",
                       "above  +8.0 degC", " +2.0 to +8.0 degC", "below  +2.0 degC", "below  -0.5 degC",
                       "below -20.0 degC"}}),
    [](const auto& param) { return std::string(param.param.Name); });

// A normal zone of 200 lies beyond every count, so each count, limited to 8, yields exactly 8
// rows. The count is streamed so that a failure names it.
TEST(ZoneTableCells, CountsNineToTwoHundredFiftyFiveAllGiveEightZoneRows) {
  const ReportFormatter format({"en_US.UTF-8", {}});
  for (int count = 9; count <= 255; ++count) {
    DeviceSettings s = DefaultDeviceSettings();
    s.SetZoneCount(static_cast<std::uint8_t>(count));
    s.SetNormalZone(200);
    TExperiment run(s);
    run.LoadZoneCounters(ZoneCounters{});
    DeviceInfo info;
    ASSERT_EQ(ZoneTableCells(run, info, InterfaceTexts(Language::English), format).size(), 8 * kColumns) << count;
  }
}

// The total of 500 minutes is over the 60 allowed, while the longest stay of 50 is within them, so
// the counter type alone decides the verdict.
class ViolatedZoneCells : public ::testing::Test {
 protected:
  // Zone 3 (cumulative, 60 allowed minutes) with 500 total and 50 longest minutes.
  std::vector<Row> Compose(std::uint8_t counterType, Language language, const char* locale) {
    DeviceSettings s = DefaultDeviceSettings();
    s.SetZone(3, {0x0800, counterType, 255, 60});
    TExperiment run(s);
    ZoneCounters block;
    block.SetZone(3, {500, 10, 50, 4});
    run.LoadZoneCounters(block);
    const ReportFormatter format({locale, {}});
    return Rows(ZoneTableCells(run, info, InterfaceTexts(language), format));
  }
  DeviceInfo info;
};

// The status cell shows 500/60 = 8.33 hours in place of a word, and the run state rises from 0 to
// 3.
TEST_F(ViolatedZoneCells, CumulativeZoneShowsItsHoursAndMarksTheRun) {
  const std::vector<Row> rows = Compose(0, Language::English, "en_US.UTF-8");
  EXPECT_EQ(rows[3][4], "8.33 hrs.");
  EXPECT_EQ(info.RunState(), 3);
  for (const Row& row : rows) EXPECT_NE(row[4], "VIOLATION");
}

TEST_F(ViolatedZoneCells, RussianWithCommaShowsTheHoursToo) {
  EXPECT_EQ(Compose(0, Language::Russian, "ru_RU.UTF-8")[3][4], Cp("8,33 час."));
}

// Judged by the 50-minute longest stay, which is under 60, so the zone is OK and the state stays
// 0.
TEST_F(ViolatedZoneCells, ResettableZoneIsWithinItsLimit) {
  const std::vector<Row> rows = Compose(1, Language::English, "en_US.UTF-8");
  EXPECT_EQ(rows[3][2], "Resettable");
  EXPECT_EQ(rows[3][4], "OK");
  EXPECT_EQ(info.RunState(), 0);
}

// The counter-type column prints the raw number for types 2 and 255.
TEST_F(ViolatedZoneCells, UnknownCounterTypePrintsItsNumber) {
  for (std::uint8_t type : {std::uint8_t{2}, std::uint8_t{255}}) {
    const std::vector<Row> rows = Compose(type, Language::Russian, "ru_RU.UTF-8");
    EXPECT_EQ(rows[3][2], std::to_string(type));
    EXPECT_EQ(rows[3][4], Cp("НОРМА"));  // judged by the longest stay, like a resettable zone
  }
}

}  // namespace
}  // namespace kzx
