#include <gtest/gtest.h>

#include <map>

#include <QColor>

#include "CircularProgress.h"
#include "QtTestSupport.h"

namespace kzx {
namespace {

const TSegmentColors kColors{.Active = QColor(159, 159, 255),
                             .Inactive = QColor(192, 192, 192),
                             .Transition = QColor(0, 0, 160),
                             .Progress = QColor(128, 0, 64)};

int Wrap(int segment) { return (segment + TCircularProgress::SegmentCount) % TCircularProgress::SegmentCount; }

// Behind the leading segment come two active ones and the progress segment;
// the other eight rest in the inactive colour.
void ExpectTrailBehind(const TCircularProgress& ring) {
  const int head = ring.Head();
  EXPECT_EQ(ring.SegmentColor(head), kColors.Transition);
  EXPECT_EQ(ring.SegmentColor(Wrap(head - 1)), kColors.Active);
  EXPECT_EQ(ring.SegmentColor(Wrap(head - 2)), kColors.Active);
  EXPECT_EQ(ring.SegmentColor(Wrap(head - 3)), kColors.Progress);
  std::map<QRgb, int> counts;
  for (int segment = 0; segment < TCircularProgress::SegmentCount; ++segment) {
    ++counts[ring.SegmentColor(segment).rgb()];
  }
  EXPECT_EQ(counts[kColors.Inactive.rgb()], 8);
}

TEST(CircularProgress, TurnsOneSegmentAtATimeOnItsOwnTimer) {
  TCircularProgress ring;
  ring.SetColors(kColors);
  EXPECT_EQ(ring.Interval(), 100);
  ExpectTrailBehind(ring);
  int seen = 0;
  int last = ring.Head();
  // The ring turns all the way round and wraps; each change is one step clockwise.
  ASSERT_TRUE(test::RunLoopUntil([&] {
    if (ring.Head() != last) {
      EXPECT_EQ(ring.Head(), Wrap(last + 1));
      last = ring.Head();
      ++seen;
    }
    return seen > TCircularProgress::SegmentCount;
  }));
  ExpectTrailBehind(ring);
}

}  // namespace
}  // namespace kzx
