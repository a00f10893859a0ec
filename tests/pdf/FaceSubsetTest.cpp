// Cutting a face down to a set of characters, read back with a table reader
// of its own rather than with the library that cut it.

#include "FaceLoader.h"
#include "FaceSubset.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace kzx::test {
namespace {

// Table tag -> the table's bytes, from an sfnt table directory.
std::map<std::string, std::span<const std::uint8_t>> Tables(std::span<const std::uint8_t> face) {
  auto be = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | face[at + static_cast<std::size_t>(i)];
    return value;
  };
  std::map<std::string, std::span<const std::uint8_t>> tables;
  const std::uint32_t count = be(4, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t record = 12 + 16 * std::size_t{i};
    const std::string tag(face.begin() + static_cast<std::ptrdiff_t>(record),
                          face.begin() + static_cast<std::ptrdiff_t>(record + 4));
    tables[tag] = face.subspan(be(record + 8, 4), be(record + 12, 4));
  }
  return tables;
}

std::uint16_t Be16(std::span<const std::uint8_t> table, std::size_t at) {
  return static_cast<std::uint16_t>(table[at] << 8 | table[at + 1]);
}

// The characters of "Нарушение 8,33 ч." and the missing-character glyph.
const std::vector<std::uint32_t> Sample = {0x41D, 0x430, 0x440, 0x443, 0x448, 0x435, 0x43D, 0x438,
                                           ' ',   '8',   ',',   '3',   0x447, '.'};

TEST(FaceSubset, KeepsTheTablesTheLibraryNeedsWithTheWholeFacesBoxAndNoHinting) {
  for (ResourceId id : {ResourceId::RegularFont, ResourceId::BoldFont, ResourceId::ItalicFont}) {
    SCOPED_TRACE(static_cast<int>(id));
    const auto whole = ResourceBytes(id);
    const std::vector<std::uint8_t> cut = SubsetFace(whole, Sample);
    ASSERT_TRUE(HasSoundTableDirectory(cut));
    EXPECT_LT(cut.size(), whole.size() / 10);

    const auto tables = Tables(cut);
    for (const char* tag : {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name",
                            "post", "prep"}) {
      EXPECT_TRUE(tables.contains(tag)) << tag;
    }
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
      EXPECT_TRUE(tables.at(tag).empty()) << tag;
    }
    // The bounding box in the font header, and the glyph count: the missing
    // glyph, one per character and the Latin H, a, p, y and e that Н, а, р, у
    // and е are composed of, nothing else.
    const auto wholeTables = Tables(whole);
    EXPECT_TRUE(std::ranges::equal(tables.at("head").subspan(36, 8), wholeTables.at("head").subspan(36, 8)));
    EXPECT_EQ(Be16(tables.at("maxp"), 4), 1 + Sample.size() + 5);
    EXPECT_EQ(Be16(tables.at("hhea"), 4), Be16(wholeTables.at("hhea"), 4)) << "ascender";
    EXPECT_EQ(Be16(tables.at("hhea"), 6), Be16(wholeTables.at("hhea"), 6)) << "descender";
  }
}

// Name ids present in a face's naming table.
std::set<std::uint16_t> NameIds(std::span<const std::uint8_t> name) {
  std::set<std::uint16_t> ids;
  for (std::size_t record = 0; record < Be16(name, 2); ++record) {
    ids.insert(Be16(name, 6 + 12 * record + 6));
  }
  return ids;
}

TEST(FaceSubset, KeepsTheNamesAndTheLicenceNotice) {
  for (ResourceId id : {ResourceId::RegularFont, ResourceId::BoldFont, ResourceId::ItalicFont}) {
    SCOPED_TRACE(static_cast<int>(id));
    const std::set<std::uint16_t> ids = NameIds(Tables(SubsetFace(ResourceBytes(id), Sample)).at("name"));
    // Copyright, family, style, unique name, full name, version, PostScript
    // name, licence description and licence address.
    for (int nameId : {0, 1, 2, 3, 4, 5, 6, 13, 14}) {
      EXPECT_TRUE(ids.contains(static_cast<std::uint16_t>(nameId))) << nameId;
    }
  }
}

TEST(FaceSubset, SameFaceAndCharactersGiveTheSameBytes) {
  const auto whole = ResourceBytes(ResourceId::RegularFont);
  const std::vector<std::uint32_t> reversed(Sample.rbegin(), Sample.rend());
  EXPECT_EQ(SubsetFace(whole, Sample), SubsetFace(whole, reversed));
}

TEST(FaceSubset, BytesThatAreNoFaceGiveNothing) {
  const std::vector<std::uint8_t> garbage(4096, 0x5A);
  EXPECT_TRUE(SubsetFace({}, Sample).empty());
  EXPECT_TRUE(SubsetFace(garbage, Sample).empty());
}

}  // namespace
}  // namespace kzx::test
