#include "WorkerFrm.h"

#include <utility>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "CircularProgress.h"
#include "ColorKey.h"
#include "Resources.h"
#include "TextTable.h"

namespace kzx {

namespace {

QPixmap BusyDiscPixmap() {
  const RgbaImage disc = BusyDiscImage();
  const QImage view(disc.Pixels.data(), disc.Width, disc.Height, disc.Width * 4, QImage::Format_RGBA8888);
  return QPixmap::fromImage(view.copy());
}

}  // namespace

TWorkerFrm::TWorkerFrm(std::string firstArgument, TWorkerSteps steps)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      Image1(new QLabel(this)),
      CommProgressBar(new TCircularProgress(this)),
      firstArgument_(std::move(firstArgument)),
      steps_(std::move(steps)) {
  const TextTable& texts = InterfaceTexts();
  setWindowTitle(QString::fromStdString(texts.GetTextOrDefault("TWorkerFrm.Caption")));
  QFont font(QString::fromStdString(texts.GetTextOrDefault("TWorkerFrm.Font.Name")));
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(ClientSize, ClientSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColorKey);
  setPalette(palette);
  setAutoFillBackground(true);

  Image1->setGeometry(0, 0, ClientSize, ClientSize);
  Image1->setPixmap(BusyDiscPixmap());

  CommProgressBar->setGeometry(8, 8, 60, 60);
  CommProgressBar->SetColors({.Active = QColor(159, 159, 255),
                              .Inactive = QColor(192, 192, 192),
                              .Transition = QColor(0, 0, 160),
                              .Progress = QColor(128, 0, 64)});
  CommProgressBar->SetInterval(100);

  // The colour key as a window shape: no compositor is needed, and without one
  // a see-through window would show black where the key colour is.
  QImage face(size(), QImage::Format_RGB32);
  render(&face);
  setMask(ColorKeyRegion(face, ColorKey));

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }

  // Handed-over steps need a running message loop; the job starts with it.
  QTimer::singleShot(0, this, &TWorkerFrm::StartWorker);
}

TWorkerFrm::~TWorkerFrm() = default;

void TWorkerFrm::StartWorker() {
  worker_ = std::make_unique<TWorker>(interfaceQueue_, firstArgument_, steps_, [this] { WorkerTerminated(); });
}

void TWorkerFrm::WorkerTerminated() {
  close();
  // The window is a tool window, which the toolkit does not count when it
  // decides whether the last window has closed: end the loop here.
  QCoreApplication::quit();
}

}  // namespace kzx
