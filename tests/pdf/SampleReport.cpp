/*
 * Builds and draws the sample report that the document tests and the benchmark share.
 * MakeSampleReport loads the built-in faces and the logo and fills the report's section lists with
 * Windows-1251 texts; DrawSampleReport then sets the document information and lays the lists out
 * on a new page in millimetres from the top-left. The logo and header lines come first, then the
 * identity pairs and status box on the right, the dashed rule, the zone table, and the two
 * information columns placed below the table's returned bottom. Drawing reads the lists, so they
 * must be filled first.
 */
#include "SampleReport.h"

#include "PdfTools.h"
#include "Resources.h"

#include <vector>

namespace kzx::test {

std::unique_ptr<TpdfReport> MakeSampleReport(int bodyRows, FaceForm faces) {
  auto report = std::make_unique<TpdfReport>(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                                             ResourceBytes(ResourceId::ItalicFont), faces);
  const RgbImage logo = LogoImage();
  report->LoadLogo(logo.Pixels, logo.Width, logo.Height);
  report->HeaderLines = {Cp1251("ООО «Кельварион»"), Cp1251("ул. Холодильная, 12, Москва"),
                         Cp1251("Тел.: +7 495 000-00-00"), "www.kelvarion.example", "info@kelvarion.example"};
  report->IdentityPairs = {Cp1251("Отчёт №:"), SampleTitle, Cp1251("Модель:"), "KZX-8",
                           Cp1251("Серийный номер:"), "KX1234567", Cp1251("Статус:"), Cp1251("НАРУШЕНИЕ")};
  report->StatusKind = 1;
  report->ZoneTableHeader = {Cp1251("№"), Cp1251("Конфигурация"), Cp1251("Статус"), Cp1251("Температура"),
                             Cp1251("Тип счётчика"), Cp1251("Допустимое время")};
  // Five cells per row go into one flat list; every third row from the first, rows 1, 4 and 7 of
  // the default eight, holds the violation status.
  for (int row = 0; row < bodyRows; ++row) {
    const std::vector<std::string> cells = {std::to_string(row + 1), Cp1251("> +8,0 °C"),
                                            Cp1251("Накопительный"), Cp1251("10 ч. 00 мин."),
                                            row % 3 == 0 ? Cp1251("НАРУШЕНИЕ") : "OK"};
    report->ZoneTableCells.insert(report->ZoneTableCells.end(), cells.begin(), cells.end());
  }
  report->GeneralInfoPairs = {Cp1251("Общая информация"), Cp1251("Часовой пояс:"), "MSK",
                              Cp1251("Первое показание:"), "01.02.2024 10:15", Cp1251("Последнее показание:"),
                              "03.02.2024 18:40", Cp1251("Время нарушения:"), Cp1251("2,50 ч.")};
  report->SettingsPairs = {Cp1251("Параметры измерений"), Cp1251("Задержка старта:"), Cp1251("30 мин."),
                           Cp1251("Интервал записи:"), Cp1251("10 мин.")};
  return report;
}

void DrawSampleReport(TpdfReport& report) {
  // Items are read from the back: title last, producer before it, keywords first.
  report.SetDocumentInfo({SampleKeywords, SampleProducer, SampleTitle});
  HPDF_Page page = report.AddPage();
  HPDF_Font regular = report.Font(report.RegularFontName);
  HPDF_Font bold = report.Font(report.BoldFontName);
  HPDF_Page_SetFontAndSize(page, regular, 10);
  // The page width in millimetres, 210 on A4, so width / 6 is 35 mm and 5 × width / 6 is 175 mm.
  const float width = static_cast<float>(Mm(HPDF_Page_GetWidth(page)));
  report.DrawLogo(10, 10, 20);
  // 11.3386 points is 4 mm, the same step as leading.
  HPDF_Page_SetTextLeading(page, 11.3386f);
  const float leading = 4.0f;
  report.DrawTextLines(AlignLeft, width / 6, 10 + leading, report.HeaderLines, 0);

  std::vector<std::string> identity = report.IdentityPairs;
  // The status value and the label before it are taken off the end and drawn apart, the label in
  // bold and the value in the status box.
  const std::string status = identity.back();
  identity.pop_back();
  const std::string indicator = identity.back();
  identity.pop_back();
  report.DrawLabelPairs(bold, 5 * width / 6, 10 + leading, identity, HPDF_Page_GetCurrentFontSize(page), 0);

  // Five header lines at 4 mm give 20 mm, so the status row sits 30 mm from the top.
  const float h = leading * static_cast<float>(report.HeaderLines.size());
  // Save and restore keep the bold font and 12-point size from leaking into the later drawing.
  HPDF_Page_GSave(page);
  HPDF_Page_SetFontAndSize(page, bold, 10);
  report.DrawText(AlignRight, false, 5 * width / 6, 10 + h, indicator);
  HPDF_Page_SetFontAndSize(page, bold, 12);
  report.DrawStatusBox(report.StatusKind, 5 * width / 6, 10 + h, 2, status);
  HPDF_Page_GRestore(page);

  report.DrawDashedRule(10, 35);

  HPDF_Page_GSave(page);
  report.SetLeadingFromFont();
  // The table's bottom, in millimetres from the top, anchors the sections below it.
  const float bottom = report.DrawZoneTable(10, 40);
  HPDF_Page_GRestore(page);

  std::vector<std::string> general = report.GeneralInfoPairs;
  std::vector<std::string> settings = report.SettingsPairs;
  report.DrawHeadingRow(10, bottom + 10, {general.front(), settings.front()});
  general.erase(general.begin());
  settings.erase(settings.begin());
  const float size = HPDF_Page_GetCurrentFontSize(page);
  // Columns at a quarter and three quarters of the width: 52.5 mm and 157.5 mm.
  report.DrawLabelPairs(bold, width / 4, bottom + 10 + leading, general, size, 0);
  report.DrawLabelPairs(bold, width / 4 + width / 2, bottom + 10 + leading, settings, size, 0);
}

}  // namespace kzx::test
