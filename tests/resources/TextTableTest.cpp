/*
 * Checks the lookup rules of the interface text table. Keys match regardless of case but otherwise
 * exactly, and an unknown key gives an empty string. An empty text in the active language column
 * falls back to the first column, while a single blank counts as a text. A parameterized suite
 * pins the exact Russian and English text of each identified entry, and a last test checks the
 * five contact lines. InterfaceTexts() without an argument is expected to give the Russian texts.
 */
#include <gtest/gtest.h>

#include <array>

#include "TextTable.h"

using kzx::InterfaceTexts;
using kzx::Language;
using kzx::TextEntry;
using kzx::TextTable;

// Only letter case is ignored: "IDS_0", "ids_0" and "Ids_62" all hit, and the text comes back
// unchanged.
TEST(TextTable, LooksUpKeysWithoutRegardToCase) {
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("IDS_0"), "Ошибка устройства!");
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("ids_0"), "Ошибка устройства!");
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("Ids_62"), "НОРМАЛЬНАЯ ЗОНА");
}

// An empty key and a key with a trailing blank both miss, so lookup trims nothing, and a miss
// yields "" rather than echoing the key.
TEST(TextTable, UnknownKeyGivesEmptyText) {
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("IDS_999"), "");
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault(""), "");
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("IDS_0 "), "");
}

// The English IDS_7 is a single blank; being non-empty, it is returned as is instead of falling
// back to the Russian "от ".
TEST(TextTable, EnglishSingleBlankIsATextAndDoesNotFallBack) {
  EXPECT_EQ(InterfaceTexts(Language::English).GetTextOrDefault("IDS_7"), " ");
  EXPECT_EQ(InterfaceTexts(Language::Russian).GetTextOrDefault("IDS_7"), "от ");
}

// For "k" the English (third) field is empty, so the lookup falls back to "first"; "E" has both
// fields empty and gives "". The real table's "Yes" entry is expected to give "&Yes" in English.
TEST(TextTable, EmptyActiveTextFallsBackToColumnOne) {
  static constexpr std::array entries = {TextEntry{"K", "first", ""}, TextEntry{"E", "", ""}};
  const TextTable english(entries, Language::English);
  EXPECT_EQ(english.GetTextOrDefault("k"), "first");
  EXPECT_EQ(english.GetTextOrDefault("E"), "");
  EXPECT_EQ(InterfaceTexts(Language::English).GetTextOrDefault("Yes"), "&Yes");
}

// One row of the suite: the key and the exact expected text in each language.
struct TextCase {
  const char* id;
  const char* russian;
  const char* english;
};

class InterfaceTextTest : public testing::TestWithParam<TextCase> {};

// Whole strings are compared, so trailing blanks such as those in "от " and "Serial: " are part of
// what is checked.
TEST_P(InterfaceTextTest, BothColumnsAreExact) {
  const TextCase& c = GetParam();
  EXPECT_EQ(InterfaceTexts(Language::Russian).GetTextOrDefault(c.id), c.russian);
  EXPECT_EQ(InterfaceTexts(Language::English).GetTextOrDefault(c.id), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    AllIdentifiedTexts, InterfaceTextTest,
    testing::Values(
        TextCase{"IDS_0", "Ошибка устройства!", "Device error!"},
        TextCase{"IDS_1", "Устройство не читается!", "Communicate error!"},
        TextCase{"IDS_2", "Перед запуском подключите устройство или откройте отчет программой для валидации.",
                 "Plug in the device before run or drag and drop the report for validation."},
        TextCase{"IDS_3", "Валидация пройдена успешно!", "Validation successfull!"},
        TextCase{"IDS_4", "Ошибка валидации отчета!", "The report is invalid!"},
        TextCase{"IDS_9", "Устройство не было запущено.", "The device was not started."},
        TextCase{"IDS_5", "ниже", "below"}, TextCase{"IDS_6", "выше", "above"},
        TextCase{"IDS_7", "от ", " "}, TextCase{"IDS_8", "до ", "to "},
        TextCase{"IDS_12", "НОРМА", "OK"}, TextCase{"IDS_13", "НАРУШЕНИЕ", "VIOLATION"},
        TextCase{"IDS_14", "Кумулятивный", "Cumulative"}, TextCase{"IDS_15", "Сбрасываемый", "Resettable"},
        TextCase{"IDS_16", "Без ограничений", "Unlimited"}, TextCase{"IDS_17", "Отсутствует", "Not set"},
        TextCase{"IDS_18", "час.", "hrs."}, TextCase{"IDS_19", "мин.", "min."},
        TextCase{"IDS_32", "Аппаратное исполнение: ", "Hardware: "},
        TextCase{"IDS_33", "Серийный номер: ", "Serial: "},
        TextCase{"IDS_35", "Номер отчета: ", "Report No: "},
        TextCase{"IDS_36", "Индикатор: ", "Indicator: "}, TextCase{"IDS_37", "№", "No"},
        TextCase{"IDS_38", "Конфигурация", "Configuration"}, TextCase{"IDS_39", "Состояние", "Status"},
        TextCase{"IDS_40", "Температура", "Temperature"}, TextCase{"IDS_41", "Тип счетчика", "Counter type"},
        TextCase{"IDS_42", "Разрешенное время", "Allowed time"},
        TextCase{"IDS_55", "Общая информация", "General info"},
        TextCase{"IDS_56", "Часовой пояс: ", "Time zone: "},
        TextCase{"IDS_57", "Начало записи: ", "First Reading: "},
        TextCase{"IDS_58", "Конец записи: ", "Last Reading: "},
        TextCase{"IDS_60", "Длительность: ", "Elapsed Time: "},
        TextCase{"IDS_69", "Время нарушения: ", "Violation fixed: "},
        TextCase{"IDS_61", "Настройки измерений", "Measurement settings"},
        TextCase{"IDS_62", "НОРМАЛЬНАЯ ЗОНА", "NORMAL ZONE"},
        TextCase{"IDS_64", "Задержка старта: ", "Start delay: "},
        TextCase{"IDS_66", "Интервал измерений: ", "Logging Rate: "},
        TextCase{"IDS_70", "°C", "degC"}));

// The five contact lines are only required to be non-empty, with two exceptions. IDS_29 must start
// with the telephone prefix in each language, since rfind at position 0 returns 0 only for a
// prefix. IDS_30 must be identical in both languages.
TEST(TextTable, ContactBlockHasFiveLinesInBothLanguages) {
  for (const char* id : {"IDS_26", "IDS_27", "IDS_28", "IDS_29", "IDS_30"}) {
    EXPECT_FALSE(InterfaceTexts(Language::Russian).GetTextOrDefault(id).empty()) << id;
    EXPECT_FALSE(InterfaceTexts(Language::English).GetTextOrDefault(id).empty()) << id;
  }
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("IDS_29").rfind("Тел.: ", 0), 0u);
  EXPECT_EQ(InterfaceTexts(Language::English).GetTextOrDefault("IDS_29").rfind("Tel.: ", 0), 0u);
  EXPECT_EQ(InterfaceTexts().GetTextOrDefault("IDS_30"), InterfaceTexts(Language::English).GetTextOrDefault("IDS_30"));
}
