#pragma once
// The progress window: the program's main and only visible window, a white
// disc with the turning busy indicator in the middle of the desktop.

#include <windows.h>

#include <memory>
#include <string>

#include "CircularProgress.h"
#include "InterfaceThread.h"
#include "Worker.h"

namespace kzx {

class TWorkerFrm final {
 public:
  // Cream, the window's colour key: pixels of exactly this colour are not shown.
  static constexpr COLORREF ColorKey = RGB(255, 251, 240);
  static constexpr int ClientSize = 76;

  // Builds the window, hidden. The job thread with `steps` starts as soon as
  // the message loop runs; when the job is over the window is destroyed and
  // the loop is told to end.
  TWorkerFrm(std::string firstArgument, TWorkerSteps steps);
  // Waits for the job thread if it was started.
  ~TWorkerFrm();

  TWorkerFrm(const TWorkerFrm&) = delete;
  TWorkerFrm& operator=(const TWorkerFrm&) = delete;

  HWND Handle() const { return window_; }
  void Show();

  // The busy picture: a 76 x 76 bitmap with an alpha channel, an opaque white
  // disc on a transparent ground.
  HBITMAP Image1 = nullptr;
  std::unique_ptr<TCircularProgress> CommProgressBar;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void StartWorker();
  void WorkerTerminated();

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  bool ending_ = false;
  TInterfaceQueue interfaceQueue_;
  std::string firstArgument_;
  TWorkerSteps steps_;
  std::unique_ptr<TWorker> worker_;
};

}  // namespace kzx
