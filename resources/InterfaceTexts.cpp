// Content of the product's text table. Leading and trailing blanks belong to
// the texts: labels that a value follows end in one blank.

#include <array>

#include "TextTable.h"

namespace kzx {

namespace {
constexpr std::array kEntries = {
    // Outcome messages.
    TextEntry{"IDS_0", "Ошибка устройства!", "Device error!"},
    TextEntry{"IDS_1", "Устройство не читается!", "Communicate error!"},
    TextEntry{"IDS_2", "Перед запуском подключите устройство или откройте отчет программой для валидации.",
              "Plug in the device before run or drag and drop the report for validation."},
    TextEntry{"IDS_3", "Валидация пройдена успешно!", "Validation successfull!"},
    TextEntry{"IDS_4", "Ошибка валидации отчета!", "The report is invalid!"},
    TextEntry{"IDS_9", "Устройство не было запущено.", "The device was not started."},
    // Zone table and run verdict words.
    TextEntry{"IDS_5", "ниже", "below"},
    TextEntry{"IDS_6", "выше", "above"},
    TextEntry{"IDS_7", "от ", " "},
    TextEntry{"IDS_8", "до ", "to "},
    TextEntry{"IDS_12", "НОРМА", "OK"},
    TextEntry{"IDS_13", "НАРУШЕНИЕ", "VIOLATION"},
    TextEntry{"IDS_14", "Кумулятивный", "Cumulative"},
    TextEntry{"IDS_15", "Сбрасываемый", "Resettable"},
    TextEntry{"IDS_16", "Без ограничений", "Unlimited"},
    TextEntry{"IDS_17", "Отсутствует", "Not set"},
    TextEntry{"IDS_18", "час.", "hrs."},
    TextEntry{"IDS_19", "мин.", "min."},
    // Device maker's contact block: product settings of this build.
    TextEntry{"IDS_26", "ООО «Кельварион Системс»", "Kelvarion Systems LLC"},
    TextEntry{"IDS_27", "630599, Россия, г. Новоборск,", "17 Polyarnaya St., office 204,"},
    TextEntry{"IDS_28", "ул. Полярная, д. 17, офис 204", "Novoborsk 630599, Russia"},
    TextEntry{"IDS_29", "Тел.: +7 (000) 555-01-29", "Tel.: +7 (000) 555-01-29"},
    TextEntry{"IDS_30", "www.kelvarion.example", "www.kelvarion.example"},
    // Identity block.
    TextEntry{"IDS_32", "Аппаратное исполнение: ", "Hardware: "},
    TextEntry{"IDS_33", "Серийный номер: ", "Serial: "},
    TextEntry{"IDS_35", "Номер отчета: ", "Report No: "},
    TextEntry{"IDS_36", "Индикатор: ", "Indicator: "},
    // Zone table headings.
    TextEntry{"IDS_37", "№", "No"},
    TextEntry{"IDS_38", "Конфигурация", "Configuration"},
    TextEntry{"IDS_39", "Состояние", "Status"},
    TextEntry{"IDS_40", "Температура", "Temperature"},
    TextEntry{"IDS_41", "Тип счетчика", "Counter type"},
    TextEntry{"IDS_42", "Разрешенное время", "Allowed time"},
    // General information and measurement settings.
    TextEntry{"IDS_55", "Общая информация", "General info"},
    TextEntry{"IDS_56", "Часовой пояс: ", "Time zone: "},
    TextEntry{"IDS_57", "Начало записи: ", "First Reading: "},
    TextEntry{"IDS_58", "Конец записи: ", "Last Reading: "},
    TextEntry{"IDS_60", "Длительность: ", "Elapsed Time: "},
    TextEntry{"IDS_69", "Время нарушения: ", "Violation fixed: "},
    TextEntry{"IDS_61", "Настройки измерений", "Measurement settings"},
    TextEntry{"IDS_62", "НОРМАЛЬНАЯ ЗОНА", "NORMAL ZONE"},
    TextEntry{"IDS_64", "Задержка старта: ", "Start delay: "},
    TextEntry{"IDS_66", "Интервал измерений: ", "Logging Rate: "},
    TextEntry{"IDS_70", "°C", "degC"},
    // Progress window.
    TextEntry{"TWorkerFrm.Caption", "Kelvarion-ZX", "Kelvarion-ZX"},
    TextEntry{"TWorkerFrm.Font.Name", "Tahoma", "Tahoma"},
    TextEntry{"TWorkerFrm.Font.Charset", "DEFAULT_CHARSET", ""},
    // Why a job stopped early: the lead of the message, followed by the reason.
    TextEntry{"TWorker.ReportUnreadable", "Не удалось открыть отчет: ", "The report cannot be opened: "},
    TextEntry{"TWorker.ReportFailed", "Отчет не создан из-за ошибки.", "The report was not created because of an error."},
    // Words of the standard dialogs; the English column is empty so the
    // toolkit's own words apply.
    TextEntry{"Warning", "Warning", ""},
    TextEntry{"Error", "Error", ""},
    TextEntry{"Information", "Information", ""},
    TextEntry{"Confirm", "Confirm", ""},
    TextEntry{"Yes", "&Yes", ""},
    TextEntry{"No", "&No", ""},
    TextEntry{"OK", "OK", ""},
    TextEntry{"Cancel", "Cancel", ""},
    TextEntry{"Abort", "&Abort", ""},
    TextEntry{"Retry", "&Retry", ""},
    TextEntry{"Ignore", "&Ignore", ""},
    TextEntry{"All", "&All", ""},
    TextEntry{"No To All", "N&o to All", ""},
    TextEntry{"Yes To All", "Yes to &All", ""},
    TextEntry{"Help", "&Help", ""},
};
}  // namespace

const TextTable& InterfaceTexts(Language active) {
  static const TextTable russian(kEntries, Language::Russian);
  static const TextTable english(kEntries, Language::English);
  return active == Language::English ? english : russian;
}

std::string_view ProgramCaption() { return "Kelvarion-ZX"; }

}  // namespace kzx
