#include "CircularProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

namespace kzx {

namespace {
constexpr int kDefaultInterval = 100;
// How many segments behind the head still carry a colour of the trail.
constexpr int kActiveTrail = 2;
}  // namespace

TCircularProgress::TCircularProgress(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  connect(&timer_, &QTimer::timeout, this, &TCircularProgress::Step);
  timer_.start(kDefaultInterval);
}

void TCircularProgress::SetColors(const TSegmentColors& colors) {
  colors_ = colors;
  update();
}

void TCircularProgress::SetInterval(int milliseconds) { timer_.start(milliseconds); }

QColor TCircularProgress::SegmentColor(int segment) const {
  const int behind = ((head_ - segment) % SegmentCount + SegmentCount) % SegmentCount;
  if (behind == 0) return colors_.Transition;
  if (behind <= kActiveTrail) return colors_.Active;
  if (behind == kActiveTrail + 1) return colors_.Progress;
  return colors_.Inactive;
}

void TCircularProgress::Step() {
  head_ = (head_ + 1) % SegmentCount;
  update();
}

void TCircularProgress::paintEvent(QPaintEvent*) {
  // The whole ring is drawn off screen first and put on the window in one
  // piece, so a step never shows half drawn.
  const qreal ratio = devicePixelRatioF();
  QImage buffer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  buffer.setDevicePixelRatio(ratio);
  buffer.fill(Qt::transparent);
  {
    QPainter painter(&buffer);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal thickness = side / 10.0;
    // A margin of a pixel and a half keeps the smoothed round tips well inside
    // the widget, so the ring fits on a disc barely wider than itself.
    const qreal outer = side / 2.0 - thickness / 2.0 - 1.5;
    const qreal inner = side * 0.3;
    const QPointF centre(width() / 2.0, height() / 2.0);
    for (int segment = 0; segment < SegmentCount; ++segment) {
      const double angle = 2.0 * std::numbers::pi * segment / SegmentCount;
      const QPointF direction(std::sin(angle), -std::cos(angle));
      painter.setPen(QPen(SegmentColor(segment), thickness, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
  }
  QPainter(this).drawImage(0, 0, buffer);
}

}  // namespace kzx
