#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kzx::fuzz {

// Takes the next device record from the fuzzer's bytes: as many of its bytes
// as remain (the rest stay zero), and moves past them.
template <typename Record>
Record TakeRecord(const std::uint8_t*& data, std::size_t& size) {
  Record record;
  const std::size_t n = size < Record::Size ? size : Record::Size;
  if (n > 0) std::memcpy(record.Bytes.data(), data, n);
  data += n;
  size -= n;
  return record;
}

}  // namespace kzx::fuzz
