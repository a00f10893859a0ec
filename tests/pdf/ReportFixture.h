#pragma once

// A report document with the built-in faces, one page and the regular face
// at 10 points, plus the means to write it out and read it back with the
// command-line tools. Cases skip when a tool is missing.

#include "Pdfreport.h"
#include "PdfTools.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kzx::test {

class ReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = MissingTool({"qpdf", "pdftotext", "pdffonts", "pdfinfo"});
    if (!missing.empty()) {
      GTEST_SKIP() << missing << " is not installed";
    }
    report_ = std::make_unique<TpdfReport>(ResourceBytes(ResourceId::RegularFont),
                                           ResourceBytes(ResourceId::BoldFont), ResourceBytes(ResourceId::ItalicFont));
    page_ = report_->AddPage();
    HPDF_Page_SetFontAndSize(page_, report_->Font(report_->RegularFontName), 10.0f);
  }

  // Writes the document under name and returns the file's path.
  std::filesystem::path Save(const std::string& name) { return dir_.Write(name, report_->SaveToMemory()); }

  // The page's words after writing the document under name.
  std::vector<Word> Words(const std::string& name) { return BboxWords(Save(name)); }

  // The page's content operations after writing the document under name.
  std::vector<Operation> Operations(const std::string& name) { return ContentOperations(Save(name), dir_.Path()); }

  // Selects a face by its registered name at a size.
  void UseFont(const char* name, float size) { HPDF_Page_SetFontAndSize(page_, report_->Font(name), size); }

  TempDir dir_;
  std::unique_ptr<TpdfReport> report_;
  HPDF_Page page_ = nullptr;
};

// Allowed distance between a drawn position and its millimetre geometry.
inline constexpr double Tolerance = Pt(0.2);

// PDF y (bottom-up points) of a y in millimetres from the top of an A4 page.
inline double PdfY(double mm) { return A4HeightPt - Pt(mm); }

// The operations with that operator, in drawing order.
inline std::vector<Operation> WithOperator(const std::vector<Operation>& operations, const std::string& name) {
  std::vector<Operation> found;
  for (const Operation& operation : operations) {
    if (operation.Operator == name) {
      found.push_back(operation);
    }
  }
  return found;
}

// Straight lines drawn as a move followed by a line-to: x1, y1, x2, y2 in points.
inline std::vector<std::vector<double>> Lines(const std::vector<Operation>& operations) {
  std::vector<std::vector<double>> lines;
  for (std::size_t i = 0; i + 1 < operations.size(); ++i) {
    if (operations[i].Operator == "m" && operations[i + 1].Operator == "l") {
      lines.push_back({operations[i].Operands[0], operations[i].Operands[1], operations[i + 1].Operands[0],
                       operations[i + 1].Operands[1]});
    }
  }
  return lines;
}

}  // namespace kzx::test
