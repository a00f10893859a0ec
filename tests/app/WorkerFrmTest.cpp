/*
 * Checks the busy window TWorkerFrm: its fixed size, frameless tool style, title and place in the
 * screen's centre. It also checks that its mask follows exactly the opaque pixels of the busy
 * picture, the colours it paints, and that once shown it runs the job and quits the message loop
 * itself. RecordingSteps stubs the job so validation always passes and messages are only
 * collected. A last test checks that TLogoFrm holds the logo picture pixel for pixel, stays hidden
 * and owns a save dialog with no name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "CircularProgress.h"
#include "LogoFrm.h"
#include "Resources.h"
#include "WorkerFrm.h"

namespace kzx {
namespace {

// Validation always passes and composing does nothing, so a job given a path ends with the
// valid-report message. Messages are captured by reference, so the vector must outlive the steps.
TWorkerSteps RecordingSteps(std::vector<std::string>& messages) {
  TWorkerSteps steps;
  steps.ValidateReport = [](const std::string&) { return true; };
  steps.ComposeReport = [](TDevice&) {};
  steps.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
  return steps;
}

// Runs the message loop as the program does; false when it had to be stopped
// from outside because the window never ended it.
bool RunUntilTheWindowEndsTheLoop() {
  bool stoppedFromOutside = false;
  // If the window never quits the loop, this timer ends it with exit code 1 after ten seconds, so
  // the test fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stoppedFromOutside = true;
    QApplication::exit(1);
  });
  guard.start(10000);
  QApplication::exec();
  return !stoppedFromOutside;
}

TEST(WorkerFrm, IsASmallBorderlessToolWindowInTheMiddleOfTheScreen) {
  std::vector<std::string> messages;
  TWorkerFrm frm("x.pdf", RecordingSteps(messages));
  EXPECT_EQ(frm.size(), QSize(76, 76));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(frm.minimumSize(), frm.maximumSize());
  EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
  // WindowType_Mask strips the hint flags, so only the window type is compared with Tool.
  EXPECT_EQ(frm.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(frm.windowTitle(), QString("Kelvarion-ZX"));
  EXPECT_EQ(frm.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
  EXPECT_EQ(frm.Image1->geometry(), QRect(0, 0, 76, 76));
  EXPECT_EQ(frm.CommProgressBar->geometry(), QRect(8, 8, 60, 60));
  EXPECT_EQ(frm.CommProgressBar->Interval(), 100);
}

// Only the white disc of the busy picture and what is drawn on it show: the
// cream ground around it is cut away.
TEST(WorkerFrm, ShapeIsExactlyTheDiscOfTheBusyPicture) {
  std::vector<std::string> messages;
  TWorkerFrm frm("x.pdf", RecordingSteps(messages));
  const RgbaImage picture = BusyDiscImage();
  ASSERT_EQ(picture.Width, 76);
  const QRegion shape = frm.mask();
  int shown = 0;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // Pixels are RGBA, four bytes each, so byte 3 is the alpha. For the centre (38,38) its index
      // is (38*76+38)*4+3 = 11707.
      const bool opaque = picture.Pixels[static_cast<size_t>((y * picture.Width + x) * 4 + 3)] != 0;
      EXPECT_EQ(shape.contains(QPoint(x, y)), opaque) << "at " << x << "," << y;
      shown += opaque ? 1 : 0;
    }
  }
  // A lower bound on the opaque count guards against a mask and picture that agree only because
  // both are nearly empty.
  EXPECT_GT(shown, 2800);
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(75, 75)));
  EXPECT_TRUE(shape.contains(QPoint(38, 38)));
}

TEST(WorkerFrm, FaceIsAWhiteDiscWithTheRingOnCream) {
  std::vector<std::string> messages;
  TWorkerFrm frm("x.pdf", RecordingSteps(messages));
  const QImage face = frm.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // (1,1) lies outside the disc, where the face shows the cream ground 255,251,240.
  EXPECT_EQ(face.pixelColor(1, 1), QColor(255, 251, 240));
  EXPECT_EQ(face.pixelColor(38, 38), QColor(Qt::white));
  // (46,38) is 8 pixels from the centre, well inside radius 21 where the ring is sampled, so it
  // must still show the white disc.
  EXPECT_EQ(face.pixelColor(46, 38), QColor(Qt::white));
  // Some pixel on each segment's middle line carries the segment's colour.
  TCircularProgress& ring = *frm.CommProgressBar;
  const QImage ringFace = ring.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int segment = 0; segment < TCircularProgress::SegmentCount; ++segment) {
    // Segments are sampled on radius 21 about the ring widget's centre (30,30), starting at the
    // top and going clockwise. Segment 0 has angle 0, giving x = 30 and y = 30 - 21 = 9.
    const double angle = 2.0 * std::numbers::pi * segment / TCircularProgress::SegmentCount;
    const int x = static_cast<int>(30.0 + 21.0 * std::sin(angle));
    const int y = static_cast<int>(30.0 - 21.0 * std::cos(angle));
    EXPECT_EQ(ringFace.pixelColor(x, y), ring.SegmentColor(segment)) << "segment " << segment;
  }
}

TEST(WorkerFrm, JobEndClosesTheWindowAndEndsTheMessageLoop) {
  std::vector<std::string> messages;
  TWorkerFrm frm("x.pdf", RecordingSteps(messages));
  frm.show();
  // True only if the window itself quit the loop. It must then be hidden and have shown the
  // valid-report message exactly once.
  EXPECT_TRUE(RunUntilTheWindowEndsTheLoop());
  EXPECT_FALSE(frm.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{"Валидация пройдена успешно!"});
}

TEST(LogoFrm, HoldsTheLogoAndIsNeverShown) {
  TLogoFrm logo;
  // The logo is 90x93 RGB888. The last pixel (89,92) starts at byte (92*90+89)*3 = 25107 of the
  // source.
  EXPECT_EQ(logo.Image1().size(), QSize(90, 93));
  EXPECT_EQ(logo.Image1().format(), QImage::Format_RGB888);
  const RgbImage source = LogoImage();
  EXPECT_EQ(logo.Image1().pixelColor(0, 0), QColor(source.Pixels[0], source.Pixels[1], source.Pixels[2]));
  const size_t last = static_cast<size_t>((92 * 90 + 89) * 3);
  EXPECT_EQ(logo.Image1().pixelColor(89, 92), QColor(source.Pixels[last], source.Pixels[last + 1], source.Pixels[last + 2]));
  EXPECT_FALSE(logo.isVisible());
  // The owned save dialog starts with an empty file name.
  EXPECT_TRUE(logo.SaveDialog1().FileName().empty());
}

}  // namespace
}  // namespace kzx
