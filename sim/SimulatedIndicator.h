#pragma once
// The simulated indicator behind the exported hidapi functions: one device
// model shared by every handle, safe to call from any thread.

#include <hidapi/hidapi.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "IndicatorSim.h"

namespace kzx::sim {

class SimulatedIndicator {
 public:
  explicit SimulatedIndicator(Scenario scenario);

  void Load(Scenario scenario);
  Scenario Current();
  std::vector<TrafficEvent> Traffic();
  void ClearTraffic();
  bool WaitUntilReleased(std::chrono::milliseconds limit);

  // The hidapi calls, with hidapi's results.
  int Init();
  int Exit();
  hid_device_info* Enumerate(unsigned short vendorId, unsigned short productId);
  void FreeEnumeration(hid_device_info* list);
  hid_device* Open(unsigned short vendorId, unsigned short productId, const wchar_t* serial);
  int SetNonblocking(hid_device* device, int nonblocking);
  int Write(hid_device* device, const unsigned char* data, std::size_t length);
  int ReadTimeout(hid_device* device, unsigned char* data, std::size_t length, int milliseconds);
  void Close(hid_device* device);

 private:
  std::wstring ListedSerial(unsigned index) const;
  bool Present() const;
  void Answer(hid_device* device, std::uint8_t code);
  void Log(TrafficEvent event);

  std::mutex mutex_;
  std::condition_variable changed_;
  Scenario scenario_;
  bool unplugged_ = false;
  int initBalance_ = 0;
  int openHandles_ = 0;
  std::vector<TrafficEvent> traffic_;
};

// The one simulated indicator of the process. On first use it loads the
// scenario file named by INDICATOR_SIM_SCENARIO, or the demo; a file that
// cannot be read or parsed stops the process with a message.
SimulatedIndicator& TheIndicator();

}  // namespace kzx::sim
