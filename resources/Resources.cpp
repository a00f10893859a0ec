/*
 * Exposes the binary resources linked into the program as read-only spans over externally defined
 * byte arrays and their sizes. It also wraps the logo and busy-disc bytes into image structs. Each
 * image call copies the bytes into its own vector.
 */
#include "Resources.h"

extern "C" {
extern const std::uint8_t kzx_res_regular_font[];
extern const std::uint64_t kzx_res_regular_font_size;
extern const std::uint8_t kzx_res_bold_font[];
extern const std::uint64_t kzx_res_bold_font_size;
extern const std::uint8_t kzx_res_italic_font[];
extern const std::uint64_t kzx_res_italic_font_size;
extern const std::uint8_t kzx_res_logo[];
extern const std::uint64_t kzx_res_logo_size;
extern const std::uint8_t kzx_res_busy_disc[];
extern const std::uint64_t kzx_res_busy_disc_size;
}

namespace kzx {

namespace {

std::span<const std::uint8_t> Blob(const std::uint8_t* data, std::uint64_t size) {
  // The stored 64-bit size is narrowed to size_t.
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

std::span<const std::uint8_t> ResourceBytes(ResourceId id) {
  switch (id) {
    case ResourceId::RegularFont: return Blob(kzx_res_regular_font, kzx_res_regular_font_size);
    case ResourceId::BoldFont: return Blob(kzx_res_bold_font, kzx_res_bold_font_size);
    case ResourceId::ItalicFont: return Blob(kzx_res_italic_font, kzx_res_italic_font_size);
    case ResourceId::Logo: return Blob(kzx_res_logo, kzx_res_logo_size);
    case ResourceId::BusyDisc: return Blob(kzx_res_busy_disc, kzx_res_busy_disc_size);
  }
  // Reached only for a value outside the listed ids; the result is an empty span.
  return {};
}

RgbImage LogoImage() {
  const auto bytes = ResourceBytes(ResourceId::Logo);
  // Width and height come from the constants; the byte count is taken as stored.
  return {LogoWidth, LogoHeight, {bytes.begin(), bytes.end()}};
}

RgbaImage BusyDiscImage() {
  const auto bytes = ResourceBytes(ResourceId::BusyDisc);
  return {BusyDiscSize, BusyDiscSize, {bytes.begin(), bytes.end()}};
}

}  // namespace kzx
