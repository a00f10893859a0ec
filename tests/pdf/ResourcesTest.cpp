/*
 * Checks the built-in resources: the three face files start with the TrueType version tag and
 * differ from each other, the logo has its size and colours, and the busy picture is a white disc
 * whose alpha is all or nothing.
 */
#include "Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace kzx {
namespace {

TEST(Resources, FacesAreTrueTypeFiles) {
  for (ResourceId id : {ResourceId::RegularFont, ResourceId::BoldFont, ResourceId::ItalicFont}) {
    const auto bytes = ResourceBytes(id);
    ASSERT_GT(bytes.size(), 100000u);
    // 00 01 00 00 is the TrueType version tag that opens an sfnt face.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4, std::begin({std::uint8_t{0}, std::uint8_t{1},
                                                                         std::uint8_t{0}, std::uint8_t{0}})));
  }
  EXPECT_FALSE(std::ranges::equal(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont)));
}

TEST(Resources, LogoIsA90By93RgbPicture) {
  const RgbImage logo = LogoImage();
  EXPECT_EQ(logo.Width, 90);
  EXPECT_EQ(logo.Height, 93);
  ASSERT_EQ(logo.Pixels.size(), 90u * 93u * 3u);
  auto pixel = [&](int x, int y) {
    // Rows of Width pixels, three bytes each, so pixel (x, y) starts at (y × 90 + x) × 3.
    const auto at = static_cast<std::size_t>((y * logo.Width + x) * 3);
    return std::array<int, 3>{logo.Pixels[at], logo.Pixels[at + 1], logo.Pixels[at + 2]};
  };
  EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{255, 255, 255}));
  const auto rim = pixel(45, 5);
  EXPECT_GT(rim[2], rim[0]) << "the emblem's rim is blue";
}

TEST(Resources, BusyPictureIsAnOpaqueWhiteDiscOnATransparentGround) {
  const RgbaImage disc = BusyDiscImage();
  ASSERT_EQ(disc.Width, 76);
  ASSERT_EQ(disc.Height, 76);
  ASSERT_EQ(disc.Pixels.size(), 76u * 76u * 4u);
  int first = 76;
  int last = -1;
  for (int y = 0; y < 76; ++y) {
    for (int x = 0; x < 76; ++x) {
      const auto at = static_cast<std::size_t>((y * 76 + x) * 4);
      const std::uint8_t alpha = disc.Pixels[at + 3];
      ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
      if (alpha == 255) {
        EXPECT_EQ(disc.Pixels[at], 255);
        EXPECT_EQ(disc.Pixels[at + 1], 255);
        EXPECT_EQ(disc.Pixels[at + 2], 255);
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  // Opaque columns run from 8 to 68, a disc 61 pixels wide centred on column 38.
  EXPECT_EQ(first, 8);
  EXPECT_EQ(last, 68);
  EXPECT_EQ(disc.Pixels[(38 * 76 + 38) * 4 + 3], 255);
  // Pixel (8, 8) lies in the corner of the square around the disc, outside the disc.
  EXPECT_EQ(disc.Pixels[(8 * 76 + 8) * 4 + 3], 0) << "the corner of the square around the disc is transparent";
}

}  // namespace
}  // namespace kzx
