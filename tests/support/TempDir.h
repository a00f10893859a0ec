#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kzx::test {

// A private temporary folder removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes bytes to a file of that name in the folder and returns its path;
  // throws when the file cannot be written.
  std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kzx::test
