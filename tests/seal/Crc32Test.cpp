/*
 * Checks CalcCrc32 four ways: against the standard check value, on empty input, against the
 * bitwise reference on random data, and for continuing from an earlier result.
 */
#include "Crc32.h"

#include <random>

#include <gtest/gtest.h>

#include "SealFixtures.h"

namespace kzx {
namespace {

using test::Bytes;
using test::ToBytes;

TEST(Crc32Test, CheckValueOfTheNineDigits) {
  const Bytes digits = ToBytes("123456789");
  // 0xCBF43926 is the well-known check value of the standard reflected CRC-32 over "123456789".
  EXPECT_EQ(CalcCrc32(digits.data(), digits.size()), 0xCBF43926u);
}

TEST(Crc32Test, EmptyRangeIsZero) {
  const std::uint8_t byte = 0x55;
  // A zero length gives 0 whatever the pointer, including null.
  EXPECT_EQ(CalcCrc32(&byte, 0), 0u);
  EXPECT_EQ(CalcCrc32(nullptr, 0), 0u);
}

TEST(Crc32Test, AgreesWithBitwiseComputationOnRandomData) {
  // The fixed seed 7 makes the random data, and so any failure, repeatable.
  std::mt19937 random(7);
  Bytes data(70001);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
  for (std::size_t length : {std::size_t{1}, std::size_t{3}, std::size_t{255}, data.size()}) {
    EXPECT_EQ(CalcCrc32(data.data(), length), test::ReferenceCrc32(data.data(), length)) << length;
  }
}

TEST(Crc32Test, ContinuationEqualsOnePass) {
  const Bytes data = ToBytes("The quick brown fox jumps over the lazy dog");
  const std::uint32_t whole = CalcCrc32(data.data(), data.size());
  // Every split point is tried, including 0 and the full length, so an empty head or tail must
  // still chain correctly.
  for (std::size_t split = 0; split <= data.size(); ++split) {
    const std::uint32_t head = CalcCrc32(data.data(), split);
    EXPECT_EQ(CalcCrc32(head, data.data() + split, data.size() - split), whole) << split;
  }
  // An empty continuation keeps the prior value, even without a buffer.
  EXPECT_EQ(CalcCrc32(whole, nullptr, 0), whole);
}

}  // namespace
}  // namespace kzx
