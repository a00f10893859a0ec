// Sealing and validating report images in memory.

#include <algorithm>
#include <cctype>
#include <span>

#include <gtest/gtest.h>

#include "ReportSeal.h"
#include "ReportValidator.h"
#include "SealLayout.h"
#include "SealSeed.h"
#include "SealFixtures.h"

namespace kzx {
namespace {

using test::Bytes;
using test::OffsetOf;
using test::ToBytes;
using test::ToText;

constexpr std::size_t kDigitsOffset = 11;  // after "/Zidoriro ("

Bytes Sealed(Bytes image) {
  SealReportImage(image.data(), image.size());
  return image;
}

bool Valid(const Bytes& image) {
  return ValidateReportImage(std::span<const std::uint8_t>(image));
}

// A sealed report whose seal digits hold at least one letter, so that the
// upper/lower-case cases are meaningful.
Bytes SealedReportWithLetters() {
  // Retitling changes the checksum, so the loop tries variants until a digit is A to F; it has no
  // other exit.
  for (int variant = 0;; ++variant) {
    Bytes image = Sealed(test::PlaceholderReport("a1b2-" + std::to_string(variant)));
    const std::string text = ToText(image);
    const std::string digits = text.substr(OffsetOf(image, "/Zidoriro") + kDigitsOffset, 16);
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'A' && c <= 'F'; })) {
      return image;
    }
  }
}

// The placeholder must be exactly SealTextLength bytes long, the size the seal replaces.
TEST(SealSeedTest, CodeIsTheCrcOfEachSeedInUpperCaseHex) {
  EXPECT_EQ(SealSeedCode(), test::ReferenceSeedCode());
  EXPECT_EQ(SealPlaceholder(), test::ReferencePlaceholder());
  EXPECT_EQ(SealPlaceholder().size(), SealTextLength);
}

TEST(SealChainTest, UsesTheLittleEndianBytesOfEachLink) {
  // c1 = CBF43926; c2 = CRC of 26 39 F4 CB = F3C1CE60; c3 = CRC of 60 CE C1 F3.
  EXPECT_EQ(SealTextFor(0xCBF43926u), "/Zidoriro (CBF439267706D6FC)");
  // Zero-padded, upper case, first value first.
  EXPECT_EQ(SealDigits(0x1A2Bu, 0xFFFFFFFFu), "00001A2BFFFFFFFF");
}

// The library must seal at the /Keywords offset and give exactly the bytes of the reference chain.
TEST(SealChainTest, MatchesTheReferenceChainOverAReport) {
  Bytes image = test::PlaceholderReport();
  const std::size_t at = OffsetOf(image, "/Keywords");
  Bytes expected = image;
  test::PlaceReferenceSeal(expected, at);
  EXPECT_EQ(ToText(Sealed(image)), ToText(expected));
}

// Only the SealTextLength bytes from the key may change, and the size stays the same.
TEST(SealReportImageTest, ReplacesOnlyThePlaceholder) {
  const Bytes image = test::PlaceholderReport();
  const Bytes sealed = Sealed(image);
  ASSERT_EQ(sealed.size(), image.size());
  const std::size_t at = OffsetOf(image, "/Keywords");
  EXPECT_EQ(ToText(sealed).find("/Keywords"), std::string::npos);
  EXPECT_EQ(ToText(sealed).substr(at, 11), "/Zidoriro (");
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i < at || i >= at + SealTextLength) {
      ASSERT_EQ(sealed[i], image[i]) << i;
    }
  }
  EXPECT_TRUE(Valid(sealed));
}

// After sealing, no /Keywords entry is left, so a second pass finds nothing and changes nothing.
TEST(SealReportImageTest, SealingTwiceChangesNothing) {
  const Bytes once = Sealed(test::PlaceholderReport());
  EXPECT_EQ(Sealed(once), once);
}

// Each image must come out byte for byte unchanged: a missing key, a key after the first zero, an
// empty image, and a key with only 27 bytes from it (11 + 15 digits + ")"). The null, zero-length
// call must simply return.
TEST(SealReportImageTest, LeavesImagesWithoutAUsableKeywordsEntryAlone) {
  const std::string code = test::ReferenceSeedCode();
  const struct {
    const char* name;
    std::string image;
  } cases[] = {
      {"no key", "%PDF-1.4 << /Title (x) >> trailer"},
      {"key after the first zero", std::string("%PDF\0", 5) + "<< /Keywords (" + code + ") >>"},
      {"27 bytes from the key", "<< /Keywords (" + code.substr(0, 15) + ")"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    Bytes image = ToBytes(c.image);
    SealReportImage(image.data(), image.size());
    EXPECT_EQ(ToText(image), c.image) << c.name;
    EXPECT_FALSE(Valid(image)) << c.name;
  }
  SealReportImage(nullptr, 0);
}

// The second placeholder goes in before /CreationDate, after the first one, so only the earlier
// entry may become the seal.
TEST(SealReportImageTest, SealsAtTheFirstKeywordsEntry) {
  Bytes image = test::PlaceholderReport();
  const std::string second = " " + test::ReferencePlaceholder();
  image.insert(image.begin() + static_cast<std::ptrdiff_t>(OffsetOf(image, " /CreationDate")),
               second.begin(), second.end());
  const std::size_t first = OffsetOf(image, "/Keywords");
  const Bytes sealed = Sealed(image);
  EXPECT_EQ(OffsetOf(sealed, "/Zidoriro"), first);
  EXPECT_TRUE(Valid(sealed));
}

TEST(SealReportImageTest, SealsAnEntryEvenWhenItsValueIsNotTheSeedCode) {
  // The checksum is taken with the placeholder in place of the entry, which is
  // what validation rebuilds, so the sealed file is valid.
  Bytes image = test::PlaceholderReport();
  const std::size_t at = OffsetOf(image, "/Keywords");
  image[at + kDigitsOffset] = image[at + kDigitsOffset] == 'Q' ? 'R' : 'Q';
  const Bytes sealed = Sealed(image);
  EXPECT_EQ(ToText(sealed).substr(at, 9), "/Zidoriro");
  EXPECT_TRUE(Valid(sealed));
}

TEST(ValidateReportImageTest, AFreshlySealedReportIsValid) {
  EXPECT_TRUE(Valid(SealedReportWithLetters()));
}

// Flips the lowest and the highest bit of every byte in turn; each change must fail, whether it
// falls in the seal digits, the zero bytes or elsewhere.
TEST(ValidateReportImageTest, AnyChangedByteMakesItInvalid) {
  const Bytes sealed = SealedReportWithLetters();
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}}) {
      Bytes changed = sealed;
      changed[i] = static_cast<std::uint8_t>(changed[i] ^ flip);
      ASSERT_FALSE(Valid(changed)) << "offset " << i << " flip " << int{flip};
    }
  }
}

// tolower changes only the letters, which is why an image whose digits hold a letter was chosen.
TEST(ValidateReportImageTest, LowerCaseSealDigitsAreInvalid) {
  Bytes image = SealedReportWithLetters();
  const std::size_t digits = OffsetOf(image, "/Zidoriro") + kDigitsOffset;
  for (std::size_t i = digits; i < digits + 16; ++i) {
    image[i] = static_cast<std::uint8_t>(std::tolower(image[i]));
  }
  EXPECT_FALSE(Valid(image));
}

// Even one newline or zero byte after %%EOF invalidates the image, so the check covers it to its
// last byte.
TEST(ValidateReportImageTest, AppendedBytesMakeItInvalid) {
  for (const std::string& tail : {std::string("\n"), std::string("\0", 1),
                                 std::string("1 0 obj\n<< >>\nendobj\nxref\n%%EOF\n")}) {
    Bytes image = Sealed(test::PlaceholderReport());
    image.insert(image.end(), tail.begin(), tail.end());
    EXPECT_FALSE(Valid(image)) << tail.size();
  }
}

// Images built around a seal that the reference chain computed, so that only
// the rule under test can make them invalid.
struct LayoutCase {
  const char* name;
  std::string before;  // bytes ahead of the seal
  std::string after;   // bytes behind the 28 bytes of the seal
  bool valid;
};

// The blanks reserve SealTextLength bytes, where PlaceReferenceSeal writes the placeholder and
// then the seal.
Bytes WithReferenceSeal(const LayoutCase& c) {
  Bytes image = ToBytes(c.before + std::string(SealTextLength, ' ') + c.after);
  test::PlaceReferenceSeal(image, c.before.size());
  return image;
}

// Zero bytes after the seal are allowed, but any zero before the seal key makes the image invalid,
// even one directly ahead of it.
TEST(ValidateReportImageTest, LayoutRules) {
  const LayoutCase cases[] = {
      {"seal alone", "", "", true},
      {"seal at the very end", "%PDF-1.4\n<< /Title (x) ", "", true},
      {"zero bytes after the seal", "<< ", std::string(">>\0\0binary\0", 11), true},
      {"seal after the first zero", std::string("%PDF\0", 5), ">>", false},
      {"zero just ahead of the seal", std::string("<<\0", 3), "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Valid(WithReferenceSeal(c)), c.valid) << c.name;
  }
}

// The image is "<< " plus the seal. Cutting 1 to 19 bytes leaves 27 down to 9 bytes from the key,
// each too short.
TEST(ValidateReportImageTest, FewerThan28BytesFromTheKeyIsInvalid) {
  const Bytes full = WithReferenceSeal({"", "<< ", "", true});
  ASSERT_TRUE(Valid(full));
  for (std::size_t cut = 1; cut <= 19; ++cut) {
    EXPECT_FALSE(Valid(Bytes(full.begin(), full.end() - static_cast<std::ptrdiff_t>(cut)))) << cut;
  }
}

// Only the first /Zidoriro key decides. In the second image the real seal sits at 3 + 28 + 1 = 32,
// behind the wrong one.
TEST(ValidateReportImageTest, TheFirstOfTwoSealEntriesDecides) {
  const std::string bogus = "/Zidoriro (0000000000000000)";
  // A correct seal first and a wrong one later.
  Bytes image = ToBytes("<< " + std::string(SealTextLength, ' ') + " " + bogus + " >>");
  test::PlaceReferenceSeal(image, 3);
  EXPECT_TRUE(Valid(image));
  // A wrong seal first and a correct one later.
  image = ToBytes("<< " + bogus + " " + std::string(SealTextLength, ' ') + " >>");
  test::PlaceReferenceSeal(image, 4 + SealTextLength);
  EXPECT_FALSE(Valid(image));
}

// An empty image, an unsealed report and a bare key with no digits after it must all be invalid.
TEST(ValidateReportImageTest, ImagesWithoutASealAreInvalid) {
  EXPECT_FALSE(Valid({}));
  EXPECT_FALSE(Valid(test::PlaceholderReport()));
  EXPECT_FALSE(Valid(ToBytes("/Zidoriro")));
}

}  // namespace
}  // namespace kzx
