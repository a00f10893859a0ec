#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kzx {

// The binary resources compiled into every program of the build.
enum class ResourceId { RegularFont, BoldFont, ItalicFont, Logo, BusyDisc };

// The bytes of one built-in resource; valid for the whole life of the process.
std::span<const std::uint8_t> ResourceBytes(ResourceId id);

// An 8-bit RGB picture, rows top to bottom, each row left to right.
struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

// An 8-bit RGBA picture (straight alpha), rows top to bottom, each row left to right.
struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

inline constexpr int LogoWidth = 90;
inline constexpr int LogoHeight = 93;
inline constexpr int BusyDiscSize = 76;

// The report's logo, 90 x 93 pixels.
RgbImage LogoImage();

// The busy window's picture, 76 x 76 pixels: an opaque white disc on a transparent ground.
RgbaImage BusyDiscImage();

}  // namespace kzx
