// Validation of report files, which reads them piece by piece: its verdicts
// must equal those over the whole image in memory.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <span>

#include <gtest/gtest.h>

#include "ReportSeal.h"
#include "ReportValidator.h"
#include "SealScanner.h"
#include "SealFixtures.h"

namespace kzx {
namespace {

using test::Bytes;
using test::OffsetOf;
using test::ToBytes;

// Takes the image by value and seals that copy in place, so the caller keeps the unsealed
// original.
Bytes Sealed(Bytes image) {
  SealReportImage(image.data(), image.size());
  return image;
}

// Feeds slices of at most `piece` bytes, the last one shorter, and stops early once Settled() says
// the verdict can no longer change. Finish() then gives the verdict.
bool ScanInPieces(const Bytes& image, std::size_t piece) {
  SealScanner scanner;
  for (std::size_t at = 0; at < image.size() && !scanner.Settled(); at += piece) {
    scanner.Feed(std::span<const std::uint8_t>(image).subspan(at, std::min(piece, image.size() - at)));
  }
  return scanner.Finish();
}

struct FileCase {
  const char* name;
  Bytes image;
  bool valid;
};

std::vector<FileCase> FileCases() {
  const Bytes sealed = Sealed(test::PlaceholderReport());
  // Offset of the seal key in the sealed report; its 16 digits start 11 bytes after it.
  const std::size_t seal = OffsetOf(sealed, "/Zidoriro");
  std::vector<FileCase> cases;
  cases.push_back({"sealed report", sealed, true});
  cases.push_back({"empty", {}, false});
  cases.push_back({"unsealed report", test::PlaceholderReport(), false});

  Bytes changed = sealed;
  changed[changed.size() / 2] ^= 0x20;
  cases.push_back({"changed byte", changed, false});

  Bytes digit = sealed;
  // Offset 20 from the key lies inside the digits; swapping '0' and '1' keeps the byte a digit but
  // breaks the checksum.
  digit[seal + 20] = digit[seal + 20] == '0' ? '1' : '0';
  cases.push_back({"changed seal digit", digit, false});

  Bytes appended = sealed;
  appended.push_back('\n');
  cases.push_back({"appended byte", appended, false});

  Bytes late(sealed);
  // A zero byte at the very start puts a zero ahead of the seal key, which makes the image
  // invalid.
  late.insert(late.begin(), 0);
  cases.push_back({"zero byte first", late, false});

  // "<< " plus 28 blanks leaves exactly room for the 28-byte seal at offset 3, ending at the
  // image's last byte.
  Bytes tail = ToBytes("<< " + std::string(28, ' '));
  test::PlaceReferenceSeal(tail, 3);
  cases.push_back({"seal at the end", tail, true});
  // Dropping the last byte leaves only 27 bytes from the key.
  cases.push_back({"seal cut short", Bytes(tail.begin(), tail.end() - 1), false});

  Bytes two = ToBytes("<< " + std::string(28, ' ') + " /Zidoriro (0000000000000000) >>");
  test::PlaceReferenceSeal(two, 3);
  cases.push_back({"good seal then bogus seal", two, true});

  // "/Zidori " and "/Zidorir " are partial matches of the key placed before the real one at offset
  // 17. Matching must restart correctly after each of them.
  Bytes partial = ToBytes("/Zidori /Zidorir " + std::string(28, ' '));
  test::PlaceReferenceSeal(partial, 17);
  cases.push_back({"partial keys before the seal", partial, true});
  return cases;
}

TEST(ReportFileTest, VerdictsEqualTheInMemoryOnesForEveryChunkSize) {
  const test::TempDir dir;
  for (const FileCase& c : FileCases()) {
    ASSERT_EQ(ValidateReportImage(c.image), c.valid) << c.name;
    const std::string path = dir.Write("report.pdf", c.image);
    EXPECT_EQ(ValidateReportFile(path), c.valid) << c.name;
    // Sizes 27, 28 and 29 straddle the seal's length, and 4096 reads most cases in one piece.
    for (std::size_t chunk : {1u, 2u, 5u, 8u, 9u, 10u, 27u, 28u, 29u, 64u, 4096u}) {
      EXPECT_EQ(ValidateReportFile(path, chunk), c.valid) << c.name << ", chunk " << chunk;
    }
  }
}

TEST(ReportFileTest, KeyAndSealCutByEveryPieceBoundary) {
  // Piece sizes up to the seal's length put the boundary at every byte of the
  // key and of the seal, and at every distance before them.
  for (const FileCase& c : FileCases()) {
    for (std::size_t piece = 1; piece <= 64; ++piece) {
      ASSERT_EQ(ScanInPieces(c.image, piece), c.valid) << c.name << ", piece " << piece;
    }
  }
}

// An empty span before every single byte must leave the scanner's state as it was.
TEST(ReportFileTest, EmptyPiecesChangeNothing) {
  const Bytes sealed = Sealed(test::PlaceholderReport());
  SealScanner scanner;
  for (std::uint8_t byte : sealed) {
    scanner.Feed({});
    scanner.Feed(std::span<const std::uint8_t>(&byte, 1));
  }
  EXPECT_TRUE(scanner.Finish());
}

// A zero before any seal key settles the scanner at invalid, so the valid sealed report fed
// afterwards cannot change the result.
TEST(ReportFileTest, StopsCaringOnceAZeroComesBeforeAnySealKey) {
  SealScanner scanner;
  scanner.Feed(std::span<const std::uint8_t>(ToBytes(std::string("%PDF\0", 5))));
  EXPECT_TRUE(scanner.Settled());
  scanner.Feed(std::span<const std::uint8_t>(Sealed(test::PlaceholderReport())));
  EXPECT_FALSE(scanner.Finish());
}

// Fails the test when the file is read without an exception; otherwise compares the message, which
// ends in the system's error text.
void ExpectReadError(const std::string& path, const std::string& reason) {
  try {
    ValidateReportFile(path);
    ADD_FAILURE() << path << " was read";
  } catch (const ReportReadError& e) {
    EXPECT_EQ(std::string(e.what()), reason) << path;
  }
}

// A directory gets its own message rather than an open or read error.
TEST(ReportFileTest, UnreadableFilesRaiseReportReadError) {
  const test::TempDir dir;
  ExpectReadError((dir.Path() / "missing.pdf").string(), "cannot open: No such file or directory");
  ExpectReadError(dir.Path().string(), "is a directory");
  // Reading a process's own memory from address 0 fails after a successful open.
  ExpectReadError("/proc/self/mem", "read error: Input/output error");
}

TEST(ReportFileTest, FileWithoutReadPermissionRaisesReportReadError) {
  // The superuser ignores mode 0, so the expected open error would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read any file";
  const test::TempDir dir;
  const std::string path = dir.Write("locked.pdf", Sealed(test::PlaceholderReport()));
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  ExpectReadError(path, "cannot open: Permission denied");
}

}  // namespace
}  // namespace kzx
