#pragma once
// The checks of a report file with the independent PDF tools, and the device
// records of typical runs, shared by the report job tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PdfTools.h"
#include "RunRecords.h"

namespace kzx::test {

// Colours of the status box's fill (device RGB).
inline constexpr std::array<double, 3> LightGreen = {191.0 / 255, 1.0, 191.0 / 255};
inline constexpr std::array<double, 3> LightRed = {1.0, 191.0 / 255, 191.0 / 255};

// The fill colours the page sets with "rg", in order.
inline std::vector<std::array<double, 3>> FillColours(const std::vector<Operation>& operations) {
  std::vector<std::array<double, 3>> colours;
  for (const Operation& op : operations) {
    if (op.Operator == "rg" && op.Operands.size() == 3) {
      colours.push_back({op.Operands[0], op.Operands[1], op.Operands[2]});
    }
  }
  return colours;
}

inline bool HasColour(const std::vector<std::array<double, 3>>& colours, const std::array<double, 3>& wanted) {
  for (const auto& c : colours) {
    if (std::abs(c[0] - wanted[0]) < 0.002 && std::abs(c[1] - wanted[1]) < 0.002 &&
        std::abs(c[2] - wanted[2]) < 0.002) {
      return true;
    }
  }
  return false;
}

// The value of one "Key: value" line of pdfinfo's output, "" when missing.
inline std::string InfoField(const std::string& pdfinfo, const std::string& key) {
  const std::string lead = key + ":";
  for (std::size_t at = 0; at < pdfinfo.size();) {
    const std::size_t end = std::min(pdfinfo.find('\n', at), pdfinfo.size());
    const std::string line = pdfinfo.substr(at, end - at);
    if (line.rfind(lead, 0) == 0) {
      const std::size_t value = line.find_first_not_of(' ', lead.size());
      return value == std::string::npos ? "" : line.substr(value);
    }
    at = end + 1;
  }
  return {};
}

// What every sealed report file shows an independent reader: qpdf finds it
// well formed, pdfinfo gives the report number as its title, the producer and
// no keywords, and the file holds the seal in place of the keywords.
inline void ExpectSealedReportFile(const std::filesystem::path& file, const std::string& number) {
  SCOPED_TRACE(file.string());
  int status = -1;
  Shell("qpdf --check " + Quote(file) + " >/dev/null 2>&1", &status);
  EXPECT_EQ(status, 0);

  const std::string info = ToolOutput("pdfinfo", file);
  EXPECT_EQ(InfoField(info, "Title"), number);
  EXPECT_EQ(InfoField(info, "Producer"), "Kelvarion-ZX v.1.0.129");
  EXPECT_EQ(InfoField(info, "Keywords"), "");
  std::ifstream in(file, std::ios::binary);
  const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(raw.find("/Zidoriro ("), std::string::npos);
  EXPECT_EQ(raw.find("/Keywords"), std::string::npos);
}

// Every byte of the creation date's digits and of the seal's digits replaced,
// so that two reports of the same run compare equal.
inline std::string WithoutDateAndSeal(std::string pdf) {
  for (const std::string key : {"/CreationDate (D:", "/Zidoriro ("}) {
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos) continue;
    for (std::size_t i = at + key.size(); i < pdf.size() && pdf[i] != ')'; ++i) pdf[i] = '#';
  }
  return pdf;
}

}  // namespace kzx::test
