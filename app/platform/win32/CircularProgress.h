#pragma once
// The circular busy indicator: a ring of twelve segments that turns by one
// segment on every tick of its own timer. It has no window of its own: it
// paints itself into its parent's picture, over what lies beneath it.

#include <windows.h>

namespace kzx {

// The four segment colours of the ring.
struct TSegmentColors {
  COLORREF Active = 0;      // the segments that follow the leading one
  COLORREF Inactive = 0;    // the resting ring
  COLORREF Transition = 0;  // the leading segment
  COLORREF Progress = 0;    // the last segment of the turning trail
};

class TCircularProgress final {
 public:
  static constexpr int SegmentCount = 12;

  // Occupies `bounds` of the client area of `parent`, which must paint it
  // (Paint) whenever that area is painted. Starts turning at once, every
  // 100 ms until SetInterval says otherwise.
  TCircularProgress(HWND parent, const RECT& bounds);
  ~TCircularProgress();

  TCircularProgress(const TCircularProgress&) = delete;
  TCircularProgress& operator=(const TCircularProgress&) = delete;

  void SetColors(const TSegmentColors& colors);
  // Time between two steps, in milliseconds.
  void SetInterval(int milliseconds);
  int Interval() const { return interval_; }
  const RECT& Bounds() const { return bounds_; }

  // Index of the leading segment: 0 stands at twelve o'clock, the ring turns
  // clockwise.
  int Head() const { return head_; }
  // Colour of `segment` (0..11) in the current step. Going back from the head:
  // the transition colour, two active segments, the progress colour, then the
  // inactive rest of the ring.
  COLORREF SegmentColor(int segment) const;

  // Draws the ring into `dc`, whose origin is that of the parent's client area.
  void Paint(HDC dc) const;

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
  void Step();

  HWND parent_;
  RECT bounds_;
  int interval_ = 0;
  int head_ = 0;
  TSegmentColors colors_;
};

}  // namespace kzx
