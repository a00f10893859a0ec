#pragma once

namespace kzx {

// Millimetres to PDF points (72 per inch).
constexpr float MmToPt(float mm) { return static_cast<float>(mm * 72.0 * 0.03937007874015748); }

// PDF points to millimetres.
constexpr float PtToMm(float pt) { return static_cast<float>(pt * 25.4 * 0.013888888888888889); }

}  // namespace kzx
