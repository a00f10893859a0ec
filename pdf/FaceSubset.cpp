#include "FaceSubset.h"

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <vector>

namespace kzx {

namespace {

struct BlobRelease {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceRelease {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputRelease {
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobRelease>;
using Face = std::unique_ptr<hb_face_t, FaceRelease>;
using Input = std::unique_ptr<hb_subset_input_t, InputRelease>;

constexpr hb_tag_t HeadTag = HB_TAG('h', 'e', 'a', 'd');
// The font header's bounding box: xMin, yMin, xMax, yMax from byte 36.
constexpr unsigned HeadBoxOffset = 36;
constexpr unsigned HeadBoxEnd = HeadBoxOffset + 8;

// The tables of a hinted face that the PDF library insists on finding.
constexpr hb_tag_t HintingTags[] = {HB_TAG('c', 'v', 't', ' '), HB_TAG('f', 'p', 'g', 'm'),
                                    HB_TAG('p', 'r', 'e', 'p')};

// Layout tables, which the PDF library neither reads nor embeds.
constexpr hb_tag_t LayoutTags[] = {HB_TAG('G', 'D', 'E', 'F'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'S', 'U', 'B')};

// OpenType name ids of the licence description and the licence's address.
constexpr unsigned LicenceDescriptionNameId = 13;
constexpr unsigned LicenceUrlNameId = 14;

std::vector<hb_tag_t> TableTags(hb_face_t* face) {
  std::vector<hb_tag_t> tags;
  hb_tag_t batch[32];
  for (unsigned start = 0;; start += static_cast<unsigned>(std::size(batch))) {
    unsigned count = static_cast<unsigned>(std::size(batch));
    hb_face_get_table_tags(face, start, &count, batch);
    tags.insert(tags.end(), batch, batch + count);
    if (count < std::size(batch)) {
      return tags;
    }
  }
}

// The subsetter's face as a file, made fit for the PDF library: the header
// carries the whole face's bounding box (a subsetter may shrink it to the
// glyphs kept, but the library takes the font's box, and the text leading
// with it, from there), and the hinting tables are there, empty.
Blob Finish(hb_face_t* whole, hb_face_t* subset) {
  // The subsetter's result is a face under construction; read back from its
  // file, it lists its tables.
  Blob file(hb_face_reference_blob(subset));
  Face cut(hb_face_create(file.get(), 0));

  Blob wholeHead(hb_face_reference_table(whole, HeadTag));
  Blob cutHead(hb_face_reference_table(cut.get(), HeadTag));
  unsigned wholeSize = 0;
  unsigned cutSize = 0;
  const char* wholeData = hb_blob_get_data(wholeHead.get(), &wholeSize);
  const char* cutData = hb_blob_get_data(cutHead.get(), &cutSize);
  if (wholeSize < HeadBoxEnd || cutSize < HeadBoxEnd) {
    return nullptr;
  }
  std::vector<char> head(cutData, cutData + cutSize);
  std::copy(wholeData + HeadBoxOffset, wholeData + HeadBoxEnd, head.begin() + HeadBoxOffset);

  // The builder lays the tables out afresh, checksums included.
  Face built(hb_face_builder_create());
  for (hb_tag_t tag : TableTags(cut.get())) {
    Blob table(tag == HeadTag ? hb_blob_create(head.data(), static_cast<unsigned>(head.size()),
                                               HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr)
                              : hb_face_reference_table(cut.get(), tag));
    hb_face_builder_add_table(built.get(), tag, table.get());
  }
  for (hb_tag_t tag : HintingTags) {
    hb_face_builder_add_table(built.get(), tag, hb_blob_get_empty());
  }
  return Blob(hb_face_reference_blob(built.get()));
}

}  // namespace

std::vector<std::uint8_t> SubsetFace(std::span<const std::uint8_t> face, std::span<const std::uint32_t> characters) {
  if (face.empty() || face.size() > UINT_MAX) {
    return {};
  }
  // Read-only: HarfBuzz neither copies nor changes the caller's bytes.
  Blob source(hb_blob_create_or_fail(reinterpret_cast<const char*>(face.data()), static_cast<unsigned>(face.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  Input input(hb_subset_input_create_or_fail());
  if (!source || !input) {
    return {};
  }
  Face whole(hb_face_create(source.get(), 0));
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (std::uint32_t character : characters) {
    hb_set_add(unicodes, character);
  }
  // Hinting instructions make up half of the outline data, and PDF renderers
  // (poppler, for one) draw text unhinted. Glyph names go too (the default):
  // viewers find a text face's glyphs through its Unicode character map.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  // The faces' licence asks that its notice travel with every copy, so the
  // licence description and its address stay beside the names.
  hb_set_t* names = hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID);
  hb_set_add(names, LicenceDescriptionNameId);
  hb_set_add(names, LicenceUrlNameId);
  // The PDF library sets text glyph by glyph and embeds none of the layout
  // tables, so neither they nor the glyphs only they reach are kept.
  hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : LayoutTags) {
    hb_set_add(dropped, tag);
  }
  Face subset(hb_subset_or_fail(whole.get(), input.get()));
  if (!subset) {
    return {};
  }
  const Blob bytes = Finish(whole.get(), subset.get());
  if (!bytes) {
    return {};
  }
  unsigned size = 0;
  const char* data = hb_blob_get_data(bytes.get(), &size);
  if (data == nullptr || size == 0) {
    return {};
  }
  const auto* first = reinterpret_cast<const std::uint8_t*>(data);
  return std::vector<std::uint8_t>(first, first + size);
}

}  // namespace kzx
