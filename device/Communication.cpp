#include "Communication.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

#include "Device.h"

namespace kzx {

namespace {

// The kernel keeps at most this many unread input reports per open handle.
constexpr int MaxStaleReports = 64;

}  // namespace

std::shared_ptr<TCommunication> TCommunication::Start(std::wstring usbSerialNumber,
                                                      std::chrono::milliseconds reportTimeout) {
  std::shared_ptr<TCommunication> channel(new TCommunication(std::move(usbSerialNumber), reportTimeout));
  std::thread([channel] { channel->Run(); }).detach();
  return channel;
}

TCommunication::TCommunication(std::wstring usbSerialNumber, std::chrono::milliseconds reportTimeout)
    : usbSerialNumber_(std::move(usbSerialNumber)), reportTimeout_(reportTimeout) {}

bool TCommunication::Exchange(std::span<const std::uint8_t> request, std::span<std::uint8_t> answer,
                              std::chrono::milliseconds readyWait, std::chrono::milliseconds doneWait) {
  if (!readyEvent_.WaitFor(readyWait)) return false;
  readyEvent_.Reset();
  request_.assign(request.begin(), request.end());
  answer_.assign(answer.size(), 0);
  sentCount_ = 0;
  receivedCount_ = 0;
  requestEvent_.Set();
  if (!readyEvent_.WaitFor(doneWait)) return false;
  if (sentCount_ != request_.size() || receivedCount_ != answer_.size()) return false;
  std::copy(answer_.begin(), answer_.end(), answer.begin());
  return true;
}

void TCommunication::End() {
  terminated_ = true;
  requestEvent_.Set();
}

void TCommunication::Run() {
  hid_init();
  // An empty serial text opens the first indicator, whatever its serial.
  hid_device* device =
      hid_open(IndicatorVendorId, IndicatorProductId, usbSerialNumber_.empty() ? nullptr : usbSerialNumber_.c_str());
  if (device) {
    hid_set_nonblocking(device, 0);
    while (!terminated_) {
      readyEvent_.Set();
      requestEvent_.Wait();
      requestEvent_.Reset();
      if (terminated_) break;
      DiscardStaleReports(device);
      SendRequest(device);
      // The answer is waited for even after a failed write: the exchange then
      // fails by its counts, not earlier.
      if (!terminated_ && !answer_.empty()) ReceiveAnswer(device);
    }
    hid_close(device);
  }
  hid_exit();
}

// An answer that came after its exchange gave up must not pass for the answer
// to the next request, so whatever is already waiting is read and dropped.
void TCommunication::DiscardStaleReports(hid_device* device) {
  std::array<std::uint8_t, ReportSize> report{};
  for (int i = 0; i < MaxStaleReports; ++i) {
    if (hid_read_timeout(device, report.data(), report.size(), 0) <= 0) break;
  }
}

void TCommunication::SendRequest(hid_device* device) {
  while (!terminated_) {
    const std::size_t n = std::min(request_.size() - sentCount_, PayloadSize);
    std::array<std::uint8_t, ReportSize> report{};
    report[0] = ReportId;
    report[1] = static_cast<std::uint8_t>(n);
    std::copy_n(request_.begin() + static_cast<std::ptrdiff_t>(sentCount_), n, report.begin() + 2);
    if (hid_write(device, report.data(), report.size()) != static_cast<int>(ReportSize)) break;
    sentCount_ += n;
    if (sentCount_ == request_.size()) break;
  }
}

void TCommunication::ReceiveAnswer(hid_device* device) {
  const int timeoutMs = static_cast<int>(reportTimeout_.count());
  for (;;) {
    std::array<std::uint8_t, ReportSize> report{};
    if (hid_read_timeout(device, report.data(), report.size(), timeoutMs) != static_cast<int>(ReportSize)) break;
    const std::size_t n = std::min({answer_.size() - receivedCount_, static_cast<std::size_t>(report[1]), PayloadSize});
    std::copy_n(report.begin() + 2, n, answer_.begin() + static_cast<std::ptrdiff_t>(receivedCount_));
    receivedCount_ += n;
    if (receivedCount_ == answer_.size() || terminated_) break;
  }
}

}  // namespace kzx
