/*
 * TempDir creates a uniquely named folder with mkdtemp. Write puts files in that folder, and the
 * destructor removes the whole tree, ignoring any errors.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace kzx::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kzx-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so a short write throws instead of returning the path
  // to a truncated file.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace kzx::test
