#pragma once
// The seal's build constants, derived from the two seed texts compiled in.

#include <string>

namespace kzx {

// CRC-32 of the first seed text and of the second, each as 8 upper-case hex
// digits: 16 characters. The report job writes it as the document's Keywords
// entry, which becomes the placeholder that the seal replaces.
std::string SealSeedCode();

// "/Keywords (" + SealSeedCode() + ")": the 28 bytes the document writer puts
// into the file and the seal later takes the place of.
std::string SealPlaceholder();

}  // namespace kzx
