#pragma once
// Validation of a report that arrives in pieces, so that a file of any size is
// checked in one pass with a bounded buffer. Its verdicts equal those of
// ValidateReportImage over the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "SealLayout.h"

namespace kzx {

class SealScanner {
 public:
  SealScanner();

  // Takes the next bytes of the file, in order.
  void Feed(std::span<const std::uint8_t> bytes);
  // True once no seal key can turn up any more (a zero byte came first): the
  // report is invalid whatever follows, so the caller may stop reading.
  bool Settled() const { return phase_ == Phase::NoSeal; }
  // The verdict once every byte has been fed: true when the stored seal equals
  // the one computed over the bytes.
  bool Finish() const;

 private:
  enum class Phase { Searching, Collecting, Summing, NoSeal };

  void Search(std::span<const std::uint8_t> bytes);
  void Take(std::span<const std::uint8_t> bytes);

  Phase phase_ = Phase::Searching;
  // While searching: bytes before the first zero not yet summed. After each
  // piece only the last few stay, as they may start a key cut by the boundary.
  std::vector<std::uint8_t> window_;
  std::array<std::uint8_t, SealTextLength> stored_{};
  std::size_t storedCount_ = 0;
  std::uint32_t crc_ = 0;
  std::string placeholder_;
};

}  // namespace kzx
