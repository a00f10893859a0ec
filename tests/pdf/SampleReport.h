#pragma once

// A complete report page with typical Russian texts, drawn the way the report
// job lays it out; shared by the tests and the benchmark.

#include "Pdfreport.h"

#include <memory>
#include <string>

namespace kzx::test {

// The keywords text a sample report carries (the seal placeholder code).
inline constexpr const char* SampleKeywords = "00001A2BFFFFFFFF";
inline constexpr const char* SampleProducer = "Kelvarion-ZX v.1.0.129";
inline constexpr const char* SampleTitle = "kx1234567-07";

// A document with the built-in faces in the given form and the logo, and the
// section lists filled with bodyRows zone rows; nothing drawn yet.
std::unique_ptr<TpdfReport> MakeSampleReport(int bodyRows = 8, FaceForm faces = FaceForm::Subset);

// Draws the whole page of a sample report and sets its document information.
void DrawSampleReport(TpdfReport& report);

}  // namespace kzx::test
