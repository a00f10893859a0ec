/*
 * Helpers for PDF tests that shell out to command-line tools: pdftotext, pdftoppm, qpdf and jq.
 * They check which tools exist, read the word boxes and the content operations of the first page,
 * render that page, list the font dictionaries, and convert UTF-8 to the one-byte Windows-1251
 * code page. Shell and Quote come from the header and run the command lines. Intermediate files go
 * under the given work directory and are named after the PDF's stem.
 */
#include "PdfTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace kzx::test {

namespace {

// "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and not "<". Each search resumes after
// the inserted text, so that text is not scanned again.
std::string Unescape(std::string text) {
  static const std::array<std::pair<std::string, std::string>, 5> Entities = {
      {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};
  for (const auto& [entity, plain] : Entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + plain.size())) {
      text.replace(at, entity.size(), plain);
    }
  }
  return text;
}

}  // namespace

bool ToolAvailable(const std::string& name) {
  // "command -v" exits with 0 only when the shell can find the name, and its output is discarded.
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Returns the first name that cannot be found, or an empty string when every name can.
std::string MissingTool(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!ToolAvailable(name)) {
      return name;
    }
  }
  return {};
}

std::vector<Word> BboxWords(const std::filesystem::path& pdf) {
  // Reads only the first page; -bbox gives XHTML word elements. The pattern expects the attributes
  // in the order xMin, yMin, xMax, yMax.
  const std::string xhtml = Shell("pdftotext -f 1 -l 1 -enc UTF-8 -bbox " + Quote(pdf) + " -");
  static const std::regex WordPattern(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), WordPattern); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // The fields are filled as the text, then xMin, yMin, xMax and yMax.
    words.push_back({Unescape(m[5].str()), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                     std::stod(m[4].str())});
  }
  return words;
}

Word FindWord(const std::vector<Word>& words, const std::string& text) {
  for (const Word& word : words) {
    if (word.Text == text) {
      return word;
    }
  }
  // The failure is not fatal: the caller gets a default Word and the test goes on, so later checks
  // still report.
  ADD_FAILURE() << "pdftotext found no word \"" << text << "\"";
  return {};
}

std::vector<Operation> ContentOperations(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  const std::filesystem::path qdf = work / (pdf.stem().string() + ".qdf");
  // In QDF form the content streams are uncompressed and marked by "%% Contents for page"
  // comments. Only the first marked stream is read, up to its endstream.
  Shell("qpdf --qdf --object-streams=disable " + Quote(pdf) + " " + Quote(qdf));
  std::ifstream in(qdf, std::ios::binary);
  std::vector<Operation> operations;
  std::string line;
  bool inContent = false;
  while (std::getline(in, line)) {
    if (line.rfind("%% Contents for page", 0) == 0) {
      inContent = true;
      continue;
    }
    if (!inContent) {
      continue;
    }
    if (line == "stream") {
      continue;
    }
    if (line == "endstream") {
      break;
    }
    // Array brackets (as in a dash pattern) only group operands.
    for (char& c : line) {
      if (c == '[' || c == ']') {
        c = ' ';
      }
    }
    std::istringstream tokens(line);
    Operation operation;
    std::string token;
    // Each token that parses wholly as a number becomes an operand; any other token becomes the
    // operator. For "/F1 12 Tf" this gives Tf with operand 12, because the name /F1 is
    // overwritten. Each line is taken as one operation.
    while (tokens >> token) {
      char* end = nullptr;
      const double value = std::strtod(token.c_str(), &end);
      if (end != token.c_str() && *end == '\0') {
        operation.Operands.push_back(value);
      } else {
        operation.Operator = token;
      }
    }
    if (!operation.Operator.empty()) {
      operations.push_back(std::move(operation));
    }
  }
  return operations;
}

std::string ToolOutput(const std::string& tool, const std::filesystem::path& pdf) {
  // stderr is merged into the captured output, so tools that only warn can be checked as well.
  return Shell(tool + " " + Quote(pdf) + " 2>&1");
}

std::string RenderedPage(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  const std::filesystem::path image = work / (pdf.stem().string() + "-page");
  // An old image is removed first, so a render that fails cannot hand back a stale file. With
  // -singlefile the tool writes the base path plus ".ppm", at 100 dpi.
  std::filesystem::remove(image.string() + ".ppm");
  Shell("pdftoppm -f 1 -l 1 -r 100 -singlefile " + Quote(pdf) + " " + Quote(image));
  std::ifstream in(image.string() + ".ppm", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FontDictionaries(const std::filesystem::path& pdf) {
  // Keeps the objects whose /Type is /Font or /FontDescriptor, with stream data left out. jq -S
  // sorts the keys so that the text can be compared as a whole.
  return Shell("qpdf --json=2 --json-key=qpdf --json-stream-data=none " + Quote(pdf) +
               " | jq -S '[.qpdf[1] | to_entries[] | select(.value.value | objects | .[\"/Type\"] == \"/Font\" "
               "or .[\"/Type\"] == \"/FontDescriptor\")]'");
}

// Decodes the UTF-8 by its lead byte without validating it; a sequence cut short at the end uses
// only the bytes left. А to я (0x410 to 0x44F) map in order onto 0xC0 to 0xFF, so Н, 0x41D, gives
// 0xC0 + 0x0D = 0xCD. Ё, ё, № and the em dash have fixed bytes; «, » and ° keep their code value;
// anything else becomes '?'.
std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xF0) {
      length = 4;
      code = lead & 0x07u;
    } else if (lead >= 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
    }
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    // A stray continuation byte counts as a one-byte character with its own value, so it ends as
    // '?' unless that value is one of the three kept ones.
    i += length;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code >= 0x410 && code <= 0x44F) {
      out += static_cast<char>(0xC0 + (code - 0x410));
    } else if (code == 0x401) {
      out += static_cast<char>(0xA8);
    } else if (code == 0x451) {
      out += static_cast<char>(0xB8);
    } else if (code == 0x2116) {
      out += static_cast<char>(0xB9);
    } else if (code == 0x2014) {
      out += static_cast<char>(0x97);
    } else if (code == 0xAB || code == 0xBB || code == 0xB0) {
      out += static_cast<char>(code);
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace kzx::test
