/*
 * Checks the CP1251 and UTF-8 converters in both directions. Every single byte is compared against
 * the C library's iconv, and fixed Russian and symbol strings are checked. Characters outside the
 * code page and malformed UTF-8 must become question marks. A last test round-trips the listed
 * interface texts of both languages through both converters.
 */
#include "Cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <string>

#include "TextTable.h"

namespace kzx {
namespace {

// The C library's own converter serves as an independent reference.
std::string IconvCp1251ToUtf8(char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  // A missing converter or a failed conversion returns marker text instead of aborting, so the
  // comparison fails with a readable value.
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
  char in[1] = {byte};
  // One CP1251 byte becomes at most three UTF-8 bytes, so eight bytes are enough.
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) return "?";
  // The output length is the buffer size less what iconv left unused.
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteMatchesTheSystemConverterBothWays) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = IconvCp1251ToUtf8(static_cast<char>(b));
    EXPECT_EQ(Cp1251ToUtf8(byte), utf8);
    // For every other byte, the reference UTF-8 must convert back to the same single byte.
    if (b != 0x98) {
      EXPECT_EQ(Utf8ToCp1251(utf8), byte);
    }
  }
}

TEST(Cp1251, RussianAndSymbols) {
  EXPECT_EQ(Utf8ToCp1251("НОРМА"), "\xCD\xCE\xD0\xCC\xC0");
  EXPECT_EQ(Utf8ToCp1251("°C"), "\xB0" "C");
  EXPECT_EQ(Utf8ToCp1251("№ ё Ё"), "\xB9 \xB8 \xA8");
  EXPECT_EQ(Utf8ToCp1251("—"), "\x97");
}

TEST(Cp1251, MissingAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a€b"), "a\x88" "b");  // the euro sign is in the page
  // A character outside the page yields one question mark per character rather than per byte:
  // three bytes here, four in the next line.
  EXPECT_EQ(Utf8ToCp1251("a日b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("😀"), "?");
  EXPECT_EQ(Utf8ToCp1251("\xC3"), "?");             // truncated
  EXPECT_EQ(Utf8ToCp1251("\x80x"), "?x");           // stray continuation
  // Malformed sequences yield one question mark per byte: two for the overlong form, three for the
  // surrogate.
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");        // overlong "/"
  EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80"), "???");   // surrogate
  // An embedded NUL passes through with the length of 3 kept, so conversion follows the string's
  // size rather than a terminating zero.
  EXPECT_EQ(Utf8ToCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1251, EveryInterfaceTextSurvives) {
  const std::array ids = {"IDS_5",  "IDS_6",  "IDS_7",  "IDS_8",  "IDS_12", "IDS_13", "IDS_14", "IDS_15",
                          "IDS_16", "IDS_17", "IDS_18", "IDS_19", "IDS_26", "IDS_27", "IDS_28", "IDS_29",
                          "IDS_30", "IDS_32", "IDS_33", "IDS_35", "IDS_36", "IDS_37", "IDS_38", "IDS_39",
                          "IDS_40", "IDS_41", "IDS_42", "IDS_55", "IDS_56", "IDS_57", "IDS_58", "IDS_60",
                          "IDS_61", "IDS_62", "IDS_64", "IDS_66", "IDS_69", "IDS_70"};
  for (const Language language : {Language::Russian, Language::English}) {
    for (const char* id : ids) {
      SCOPED_TRACE(id);
      const std::string text = InterfaceTexts(language).GetTextOrDefault(id);
      // Every listed text must come back unchanged, which holds only if each of its characters
      // lies in the code page.
      EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(text)), text);
    }
  }
}

}  // namespace
}  // namespace kzx
