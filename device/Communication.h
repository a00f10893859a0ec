#pragma once
// The report channel: a thread of its own that opens the indicator, owns the
// open HID handle for its whole life and carries one exchange at a time. A
// request of any length travels in 64-byte reports; an answer of a known
// length is gathered from the reports that come back.
//
// Report layout, both directions (exactly the bytes given to hid_write and
// returned by hid_read_timeout):
//   0     report id, 0x3F in reports sent; not checked in reports received
//   1     payload length n, 0..62
//   2..63 payload; only the first n bytes are data
// A request of L bytes takes ceil(L / 62) reports, an empty request one report
// with n = 0. An answer takes as many reports as the device sends, each adding
// at most min(n, 62) bytes, until the expected length is reached; a report
// with n = 0 adds nothing.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ManualResetEvent.h"

struct hid_device_;

namespace kzx {

class TCommunication {
 public:
  static constexpr std::size_t ReportSize = 64;
  static constexpr std::size_t PayloadSize = 62;
  static constexpr std::uint8_t ReportId = 0x3F;
  // How long the channel waits for each incoming report.
  static constexpr std::chrono::milliseconds DefaultReportTimeout{2000};

  // Creates the channel and starts its thread at once; the thread opens the
  // indicator whose serial text is `usbSerialNumber` (empty: the first one)
  // and then becomes idle. The thread holds its own share of the channel, so
  // the object lives until both the thread and the last caller let go.
  static std::shared_ptr<TCommunication> Start(std::wstring usbSerialNumber,
                                               std::chrono::milliseconds reportTimeout = DefaultReportTimeout);

  TCommunication(const TCommunication&) = delete;
  TCommunication& operator=(const TCommunication&) = delete;

  // Runs one exchange: waits up to `readyWait` for the channel to be idle,
  // hands it `request`, and waits up to `doneWait` for the exchange to end.
  // Succeeds when the whole request went out and answer.size() bytes came
  // back; only then are they copied into `answer`. The channel works on its
  // own copies, so a caller that gives up leaves nothing of its own in use.
  // One caller at a time.
  bool Exchange(std::span<const std::uint8_t> request, std::span<std::uint8_t> answer,
                std::chrono::milliseconds readyWait, std::chrono::milliseconds doneWait);

  // Marks the thread terminated and wakes it; returns without waiting. The
  // thread stops before its next report, closes the device and ends.
  void End();

 private:
  TCommunication(std::wstring usbSerialNumber, std::chrono::milliseconds reportTimeout);

  void Run();
  void DiscardStaleReports(hid_device_* device);
  void SendRequest(hid_device_* device);
  void ReceiveAnswer(hid_device_* device);

  const std::wstring usbSerialNumber_;
  const std::chrono::milliseconds reportTimeout_;
  std::atomic<bool> terminated_{false};

  // Set by the channel while it is idle; set again when an exchange is over.
  ManualResetEvent readyEvent_;
  // Set by the caller to start an exchange, and by End to wake the thread.
  ManualResetEvent requestEvent_;

  // Exchange state. The caller writes it only between seeing readyEvent_ set
  // and setting requestEvent_, and reads it only after readyEvent_ is set
  // again; the channel touches it only in between. The two events order it.
  std::vector<std::uint8_t> request_;  // SendCount = request_.size()
  std::vector<std::uint8_t> answer_;   // ReceiveCount = answer_.size()
  std::size_t sentCount_ = 0;
  std::size_t receivedCount_ = 0;
};

}  // namespace kzx
