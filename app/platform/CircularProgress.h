#pragma once
// The circular busy indicator: a ring of twelve segments that turns by one
// segment on every tick of its own timer.

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace kzx {

// The four segment colours of the ring.
struct TSegmentColors {
  QColor Active;      // the segments that follow the leading one
  QColor Inactive;    // the resting ring
  QColor Transition;  // the leading segment
  QColor Progress;    // the last segment of the turning trail
};

class TCircularProgress final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int SegmentCount = 12;

  // Starts turning at once, every 100 ms until SetInterval says otherwise. It
  // paints no background and no border.
  explicit TCircularProgress(QWidget* parent = nullptr);

  void SetColors(const TSegmentColors& colors);
  // Time between two steps, in milliseconds.
  void SetInterval(int milliseconds);
  int Interval() const { return timer_.interval(); }

  // Index of the leading segment: 0 stands at twelve o'clock, the ring turns
  // clockwise.
  int Head() const { return head_; }
  // Colour of `segment` (0..11) in the current step. Going back from the head:
  // the transition colour, two active segments, the progress colour, then the
  // inactive rest of the ring.
  QColor SegmentColor(int segment) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step();

  QTimer timer_;
  int head_ = 0;
  TSegmentColors colors_;
};

}  // namespace kzx
