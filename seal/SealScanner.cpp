/*
 * Streams a file through its phases: Searching sums bytes before the first zero while looking for
 * the seal key, Collecting stores the 28 seal bytes, Summing adds the rest to the CRC, and NoSeal
 * records that a zero came first. Finish compares the stored bytes with the seal for the running
 * CRC.
 */
#include "SealScanner.h"

#include <algorithm>
#include <cstring>

#include "Crc32.h"
#include "SealSeed.h"

namespace kzx {

SealScanner::SealScanner() : placeholder_(SealPlaceholder()) {}

void SealScanner::Feed(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || phase_ == Phase::NoSeal) return;
  if (phase_ == Phase::Searching) {
    Search(bytes);
  } else {
    Take(bytes);
  }
}

void SealScanner::Search(std::span<const std::uint8_t> bytes) {
  const auto* zero = static_cast<const std::uint8_t*>(std::memchr(bytes.data(), 0, bytes.size()));
  const std::size_t limit =
      zero != nullptr ? static_cast<std::size_t>(zero - bytes.data()) : bytes.size();
  // Bytes from a zero onward never join the window, so the key is only found before the first
  // zero, as FindKeyBeforeFirstZero requires.
  window_.insert(window_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(limit));

  const auto* key = reinterpret_cast<const std::uint8_t*>(SealKey.data());
  const auto found = std::search(window_.begin(), window_.end(), key, key + SealKey.size());
  if (found != window_.end()) {
    const auto at = static_cast<std::size_t>(found - window_.begin());
    crc_ = CalcCrc32(crc_, window_.data(), at);
    phase_ = Phase::Collecting;
    // The held bytes from the key onward begin the seal; the rest of this piece, starting at any
    // zero, follows them in order.
    const std::vector<std::uint8_t> held = std::move(window_);
    window_.clear();
    Take(std::span<const std::uint8_t>(held).subspan(at));
    Take(bytes.subspan(limit));
    return;
  }
  if (limit < bytes.size()) {
    phase_ = Phase::NoSeal;
    window_ = {};
    return;
  }
  // Up to eight bytes (the key length minus one) stay unsummed because they might begin a key
  // split across pieces; a 100-byte window sums 92 bytes and keeps 8.
  const std::size_t keep = std::min(window_.size(), SealKey.size() - 1);
  const std::size_t done = window_.size() - keep;
  crc_ = CalcCrc32(crc_, window_.data(), done);
  window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(done));
}

void SealScanner::Take(std::span<const std::uint8_t> bytes) {
  if (phase_ == Phase::Collecting) {
    const std::size_t count = std::min(SealTextLength - storedCount_, bytes.size());
    std::copy_n(bytes.begin(), count, stored_.begin() + static_cast<std::ptrdiff_t>(storedCount_));
    storedCount_ += count;
    bytes = bytes.subspan(count);
    if (storedCount_ < SealTextLength) return;
    // The checksum sees the placeholder where the seal is stored.
    crc_ = CalcCrc32(crc_, reinterpret_cast<const std::uint8_t*>(placeholder_.data()),
                     placeholder_.size());
    phase_ = Phase::Summing;
  }
  crc_ = CalcCrc32(crc_, bytes.data(), bytes.size());
}

bool SealScanner::Finish() const {
  // A file that ends before all 28 seal bytes have arrived is still Collecting and is rejected
  // here.
  if (phase_ != Phase::Summing) return false;
  return SealMatches(stored_, crc_);
}

}  // namespace kzx
