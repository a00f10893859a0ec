#include "CircularProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kzx {

namespace {
constexpr int kDefaultInterval = 100;
// How many segments behind the head still carry a colour of the trail.
constexpr int kActiveTrail = 2;
}  // namespace

TCircularProgress::TCircularProgress(HWND parent, const RECT& bounds) : parent_(parent), bounds_(bounds) {
  SetInterval(kDefaultInterval);
}

TCircularProgress::~TCircularProgress() { KillTimer(parent_, reinterpret_cast<UINT_PTR>(this)); }

void TCircularProgress::SetColors(const TSegmentColors& colors) {
  colors_ = colors;
  InvalidateRect(parent_, &bounds_, FALSE);
}

void TCircularProgress::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  // The timer is the indicator's own: its id is the indicator's address, and
  // its ticks come to OnTimer, not to the parent's window procedure. Setting
  // it again restarts it with the new interval.
  SetTimer(parent_, reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(milliseconds), OnTimer);
}

COLORREF TCircularProgress::SegmentColor(int segment) const {
  const int behind = ((head_ - segment) % SegmentCount + SegmentCount) % SegmentCount;
  if (behind == 0) return colors_.Transition;
  if (behind <= kActiveTrail) return colors_.Active;
  if (behind == kActiveTrail + 1) return colors_.Progress;
  return colors_.Inactive;
}

void CALLBACK TCircularProgress::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  reinterpret_cast<TCircularProgress*>(id)->Step();
}

void TCircularProgress::Step() {
  head_ = (head_ + 1) % SegmentCount;
  InvalidateRect(parent_, &bounds_, FALSE);
}

void TCircularProgress::Paint(HDC dc) const {
  const int width = bounds_.right - bounds_.left;
  const int height = bounds_.bottom - bounds_.top;
  const double side = std::min(width, height);
  const double thickness = side / 10.0;
  // A margin of a pixel and a half keeps the round tips well inside the
  // indicator, so the ring fits on a disc barely wider than itself.
  const double outer = side / 2.0 - thickness / 2.0 - 1.5;
  const double inner = side * 0.3;
  const double centreX = bounds_.left + width / 2.0;
  const double centreY = bounds_.top + height / 2.0;
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (int segment = 0; segment < SegmentCount; ++segment) {
    const double angle = 2.0 * std::numbers::pi * segment / SegmentCount;
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    const LOGBRUSH brush{BS_SOLID, SegmentColor(segment), 0};
    const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, static_cast<DWORD>(std::lround(thickness)),
                                  &brush, 0, nullptr);
    SelectObject(dc, pen);
    MoveToEx(dc, static_cast<int>(std::lround(centreX + dx * inner)), static_cast<int>(std::lround(centreY + dy * inner)),
             nullptr);
    LineTo(dc, static_cast<int>(std::lround(centreX + dx * outer)), static_cast<int>(std::lround(centreY + dy * outer)));
    SelectObject(dc, GetStockObject(NULL_PEN));
    DeleteObject(pen);
  }
  SelectObject(dc, oldPen);
}

}  // namespace kzx
