// Test helper for the end-to-end tests on an X display.
//   kzx-x11-probe clipboard
//       prints the clipboard's text
//   kzx-x11-probe grab FILE.png
//       saves a picture of the whole screen
//   kzx-x11-probe busy-window BEFORE.png AFTER.png X Y ZOOM.png
//       checks the 76 x 76 busy window at (X, Y) in AFTER against the screen
//       BEFORE it was shown, and saves it eight times enlarged to ZOOM.png:
//       around the disc the screen must be unchanged, the middle of the disc
//       white, and the ring must show its four segment colours.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int kSide = 76;
// The disc covers pixels 8 to 68 of each row and column.
constexpr double kCentre = 38.5;
constexpr double kDiscRadius = 30.5;

int CheckBusyWindow(const QImage& before, const QImage& after, int left, int top, const char* zoomPath) {
  const QRgb activeColor = qRgb(159, 159, 255);
  const QRgb inactiveColor = qRgb(192, 192, 192);
  const QRgb transitionColor = qRgb(0, 0, 160);
  const QRgb progressColor = qRgb(128, 0, 64);
  int changedAround = 0;
  int notWhiteInside = 0;
  int creamPixels = 0;
  std::set<QRgb> ringColors;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const QRgb was = before.pixel(left + x, top + y) & 0xFFFFFF;
      const QRgb is = after.pixel(left + x, top + y) & 0xFFFFFF;
      const double distance = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
      if (is == (qRgb(255, 251, 240) & 0xFFFFFF)) ++creamPixels;
      if (distance > kDiscRadius + 1.0 && was != is) ++changedAround;
      if (distance < 12.0 && is != (qRgb(255, 255, 255) & 0xFFFFFF)) ++notWhiteInside;
      if (distance > 16.0 && distance < 28.0) ringColors.insert(is | 0xFF000000);
    }
  }
  const bool ringComplete = ringColors.count(activeColor) && ringColors.count(inactiveColor) &&
                            ringColors.count(transitionColor) && ringColors.count(progressColor);
  std::printf("changed around the disc: %d, not white in the middle: %d, cream: %d, ring colours complete: %s\n",
              changedAround, notWhiteInside, creamPixels, ringComplete ? "yes" : "no");
  after.copy(left - 4, top - 4, kSide + 8, kSide + 8).scaled((kSide + 8) * 8, (kSide + 8) * 8).save(zoomPath, "PNG");
  return changedAround == 0 && notWhiteInside == 0 && creamPixels == 0 && ringComplete ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "grab") == 0) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
  }
  if (argc == 7 && std::strcmp(argv[1], "busy-window") == 0) {
    const QImage before(QString::fromLocal8Bit(argv[2]));
    const QImage after(QString::fromLocal8Bit(argv[3]));
    if (before.isNull() || after.isNull() || before.size() != after.size()) return 2;
    return CheckBusyWindow(before, after, std::atoi(argv[4]), std::atoi(argv[5]), argv[6]);
  }
  std::fputs("usage: kzx-x11-probe clipboard | grab FILE.png | busy-window BEFORE.png AFTER.png X Y ZOOM.png\n",
             stderr);
  return 2;
}
