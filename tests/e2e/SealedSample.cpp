// Test helper: writes a small sealed report to the path given, the way the
// report job seals what it saves.
//   kzx-sealed-sample FILE

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "ReportSeal.h"
#include "SealSeed.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: kzx-sealed-sample FILE\n", stderr);
    return 2;
  }
  std::string image = "%PDF-1.3\n1 0 obj\n<< /Title (sample-01) " + kzx::SealPlaceholder() +
                      " /Producer (sample) >>\nendobj\ntrailer\n<< /Info 1 0 R >>\n%%EOF\n";
  kzx::SealReportImage(reinterpret_cast<std::uint8_t*>(image.data()), image.size());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  return out.good() ? 0 : 1;
}
