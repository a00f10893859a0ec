#include "SimulatedIndicator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>

// One open handle: the input reports the device has sent to it.
struct hid_device_ {
  // Pending is one queued input report together with the moment it becomes readable.
  struct Pending {
    std::chrono::steady_clock::time_point ReadyAt;
    std::array<std::uint8_t, 64> Report;
  };
  // The queue is first in, first out, and belongs to a single handle: a handle only receives
  // answers to commands written through it.
  std::deque<Pending> Inbox;
};

namespace kzx::sim {

namespace {

constexpr unsigned short VendorId = 0x2047;
constexpr unsigned short ProductId = 0x0304;
constexpr std::size_t ReportSize = 64;
// A report is laid out as id byte, length byte, then payload, so 64 - 2 leaves 62 payload bytes.
constexpr std::size_t PayloadSize = 62;
constexpr std::uint8_t ReportId = 0x3F;
// Report bytes behind the payload carry this, so that reading past the
// length byte shows.
constexpr std::uint8_t Filler = 0xEE;

// The buffer comes from new[], and FreeEnumeration releases it with delete[].
wchar_t* CopyWide(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  return copy;
}

char* CopyNarrow(const std::string& text) {
  auto* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// The three records are copied as raw bytes. The start command and unknown codes yield no bytes,
// and so no reports.
std::vector<std::uint8_t> AnswerBytes(const Scenario& scenario, std::uint8_t code) {
  switch (code) {
    case CommandReadInfo: return {scenario.Info.Bytes.begin(), scenario.Info.Bytes.end()};
    case CommandReadSettings: return {scenario.Settings.Bytes.begin(), scenario.Settings.Bytes.end()};
    case CommandReadCounters: return {scenario.Counters.Bytes.begin(), scenario.Counters.Bytes.end()};
    default: return {};
  }
}

Scenario InitialScenario() {
  const char* path = std::getenv("INDICATOR_SIM_SCENARIO");
  if (!path || !*path) return DemoScenario();
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // An ifstream whose open failed has its failbit set, so a missing or unreadable file is caught
  // here.
  if (!file) {
    std::fprintf(stderr, "indicator-sim: cannot read scenario file %s\n", path);
    std::abort();
  }
  try {
    // The file is applied on top of the demo scenario, so it only needs to state what differs from
    // it.
    return ParseScenario(text.str(), DemoScenario());
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "indicator-sim: %s: %s\n", path, e.what());
    std::abort();
  }
}

}  // namespace

SimulatedIndicator& TheIndicator() {
  // Never destroyed: a channel thread may still be closing its handle while
  // the process ends.
  static SimulatedIndicator* indicator = new SimulatedIndicator(InitialScenario());
  // The function-local static is initialised once, even when the first calls race, so the scenario
  // file is read at most once per process.
  return *indicator;
}

SimulatedIndicator::SimulatedIndicator(Scenario scenario) : scenario_(std::move(scenario)) {}

// Open handles and the reports already queued on them survive a reload; only the scenario, the
// unplug state and the log reset.
void SimulatedIndicator::Load(Scenario scenario) {
  std::lock_guard lock(mutex_);
  scenario_ = std::move(scenario);
  unplugged_ = false;
  traffic_.clear();
}

Scenario SimulatedIndicator::Current() {
  std::lock_guard lock(mutex_);
  return scenario_;
}

std::vector<TrafficEvent> SimulatedIndicator::Traffic() {
  std::lock_guard lock(mutex_);
  return traffic_;
}

void SimulatedIndicator::ClearTraffic() {
  std::lock_guard lock(mutex_);
  traffic_.clear();
}

bool SimulatedIndicator::WaitUntilReleased(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Returns true once every handle is closed and Exit has been called at least as often as Init;
  // returns false when the limit runs out first.
  return changed_.wait_for(lock, limit, [this] { return openHandles_ == 0 && initBalance_ <= 0; });
}

// Takes no lock itself: every caller already holds mutex_.
void SimulatedIndicator::Log(TrafficEvent event) { traffic_.push_back(std::move(event)); }

// Callers must check that Serial is set before calling. Index 2 gives the serial followed by
// L"-3".
std::wstring SimulatedIndicator::ListedSerial(unsigned index) const {
  // Further indicators carry the first one's serial with "-2", "-3", ...
  return index == 0 ? *scenario_.Serial : *scenario_.Serial + L"-" + std::to_wstring(index + 1);
}

bool SimulatedIndicator::Present() const { return scenario_.DeviceCount > 0 && !unplugged_; }

int SimulatedIndicator::Init() {
  std::lock_guard lock(mutex_);
  // initBalance_ counts Init calls minus Exit calls.
  ++initBalance_;
  Log({TrafficEvent::Kind::Init, 0, {}, 0, 0, std::nullopt});
  return 0;
}

int SimulatedIndicator::Exit() {
  {
    std::lock_guard lock(mutex_);
    --initBalance_;
    Log({TrafficEvent::Kind::Exit, 0, {}, 0, 0, std::nullopt});
  }
  // The notify comes after the lock is released, so a woken waiter can take mutex_ at once.
  changed_.notify_all();
  return 0;
}

hid_device_info* SimulatedIndicator::Enumerate(unsigned short vendorId, unsigned short productId) {
  std::lock_guard lock(mutex_);
  // As in hidapi, 0 for either id matches any value.
  const bool matches = (vendorId == 0 || vendorId == VendorId) && (productId == 0 || productId == ProductId);
  const unsigned count = matches && Present() ? scenario_.DeviceCount : 0;
  hid_device_info* first = nullptr;
  hid_device_info** tail = &first;
  for (unsigned i = 0; i < count; ++i) {
    auto* info = new hid_device_info{};
    info->path = CopyNarrow("/dev/hidraw-sim" + std::to_string(i));
    info->vendor_id = VendorId;
    info->product_id = ProductId;
    // With no serial in the scenario, serial_number stays null.
    info->serial_number = scenario_.Serial ? CopyWide(ListedSerial(i)) : nullptr;
    info->release_number = 0x0100;
    info->manufacturer_string = CopyWide(L"Nordvalence");
    info->product_string = CopyWide(L"Simulated temperature indicator");
    info->usage_page = 0xFF00;
    info->usage = 0x01;
    info->interface_number = 0;
    info->bus_type = HID_API_BUS_USB;
    *tail = info;
    // `tail` always points at the link still to be filled, so devices are chained in index order
    // while `first` keeps the head.
    tail = &info->next;
  }
  // The event's result field records how many devices were listed.
  Log({TrafficEvent::Kind::Enumerate, static_cast<int>(count), {}, 0, 0, std::nullopt});
  return first;
}

// Null members are fine, because delete[] on nullptr does nothing.
void SimulatedIndicator::FreeEnumeration(hid_device_info* list) {
  while (list) {
    hid_device_info* next = list->next;
    delete[] list->path;
    delete[] list->serial_number;
    delete[] list->manufacturer_string;
    delete[] list->product_string;
    delete list;
    list = next;
  }
}

hid_device* SimulatedIndicator::Open(unsigned short vendorId, unsigned short productId, const wchar_t* serial) {
  std::lock_guard lock(mutex_);
  // Unlike Enumerate, Open needs the exact ids; 0 does not act as a wildcard here.
  bool found = vendorId == VendorId && productId == ProductId && Present() && !scenario_.OpenFails;
  if (found && serial) {
    found = false;
    // The requested serial must equal one of the listed serials. With no serial in the scenario, a
    // non-null serial never matches.
    for (unsigned i = 0; scenario_.Serial && i < scenario_.DeviceCount; ++i) found = found || ListedSerial(i) == serial;
  }
  hid_device* device = found ? new hid_device_() : nullptr;
  // openHandles_ is what WaitUntilReleased waits to see drop back to 0.
  if (device) ++openHandles_;
  Log({TrafficEvent::Kind::Open, device ? 1 : 0, {}, 0, 0,
       serial ? std::optional<std::wstring>(serial) : std::nullopt});
  return device;
}

int SimulatedIndicator::SetNonblocking(hid_device* device, int nonblocking) {
  std::lock_guard lock(mutex_);
  const int result = device ? 0 : -1;
  Log({TrafficEvent::Kind::SetNonblocking, result, {}, 0, nonblocking, std::nullopt});
  return result;
}

// Every report written is one request; its first payload byte is the command.
int SimulatedIndicator::Write(hid_device* device, const unsigned char* data, std::size_t length) {
  int result = -1;
  {
    std::lock_guard lock(mutex_);
    // A command needs the report id at data[0], a length of at least 1 at data[1], and the command
    // code at data[2].
    const bool command = data && length >= 3 && data[1] >= 1;
    const auto fault = command ? scenario_.Faults.find(data[2]) : scenario_.Faults.end();
    // On success the whole length is reported as written; otherwise the result stays -1.
    if (device && data && Present() && !(fault != scenario_.Faults.end() && fault->second.WriteFails)) {
      result = static_cast<int>(length);
      // The answer is queued right away while the lock is held, so it is in the Inbox before Write
      // returns.
      if (command) Answer(device, data[2]);
    }
    Log({TrafficEvent::Kind::Write, result, data ? std::vector<std::uint8_t>(data, data + length) : std::vector<std::uint8_t>(),
         0, 0, std::nullopt});
  }
  // Wakes any reader blocked in ReadTimeout so it sees the newly queued reports.
  changed_.notify_all();
  return result;
}

// Called only from Write, with mutex_ held.
void SimulatedIndicator::Answer(hid_device* device, std::uint8_t code) {
  const auto found = scenario_.Faults.find(code);
  // With no fault entry, a default CommandFault applies: no delay, the default split and no
  // unplug.
  const CommandFault fault = found != scenario_.Faults.end() ? found->second : CommandFault{};
  const std::vector<std::uint8_t> answer = AnswerBytes(scenario_, code);

  std::vector<std::uint8_t> chunks = fault.Split;
  if (chunks.empty()) {
    // The default split fills reports with 62 bytes each: a 100-byte answer becomes chunks of 62
    // and 38.
    for (std::size_t at = 0; at < answer.size(); at += PayloadSize) {
      chunks.push_back(static_cast<std::uint8_t>(std::min(PayloadSize, answer.size() - at)));
    }
  }
  // NoAnswer drops every report, but an UnplugAfter on the same command still unplugs the device.
  if (fault.NoAnswer) chunks.clear();

  std::vector<hid_device_::Pending> reports;
  // Every report of one answer shares a single ready time, so a delay holds back the whole answer
  // together.
  const auto readyAt = std::chrono::steady_clock::now() + fault.Delay;
  std::size_t at = 0;
  for (std::uint8_t n : chunks) {
    hid_device_::Pending pending{readyAt, {}};
    pending.Report.fill(Filler);
    pending.Report[0] = ReportId;
    pending.Report[1] = n;
    // Payload is taken from the answer at offset `at`, so consecutive reports continue where the
    // last one stopped.
    std::copy_n(answer.begin() + static_cast<std::ptrdiff_t>(at), n, pending.Report.begin() + 2);
    at += n;
    reports.push_back(pending);
  }
  // Only the length byte of the last report is replaced; its payload bytes stay as they are.
  if (fault.LengthByte && !reports.empty()) reports.back().Report[1] = *fault.LengthByte;

  // For example, UnplugAfter 1 with chunks 62 and 38 queues only the first report.
  const std::size_t sent = fault.UnplugAfter ? std::min(*fault.UnplugAfter, reports.size()) : reports.size();
  device->Inbox.insert(device->Inbox.end(), reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(sent));
  // Unplugging is device-wide: Present turns false, so Enumerate then lists nothing, Open and
  // Write fail, and reads fail once their queue is empty.
  if (fault.UnplugAfter) unplugged_ = true;
}

int SimulatedIndicator::ReadTimeout(hid_device* device, unsigned char* data, std::size_t length, int milliseconds) {
  std::unique_lock lock(mutex_);
  // A negative timeout means waiting without end; it is clamped to 0 here only to build a deadline
  // that is never checked.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
  int result = 0;
  std::vector<std::uint8_t> returned;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    if (!device || !data) {
      result = -1;
      break;
    }
    if (!device->Inbox.empty() && device->Inbox.front().ReadyAt <= now) {
      // A report is cut to the caller's buffer size, and the rest of it is dropped with the
      // report.
      const std::size_t n = std::min(length, ReportSize);
      std::copy_n(device->Inbox.front().Report.begin(), n, data);
      returned.assign(data, data + n);
      device->Inbox.pop_front();
      result = static_cast<int>(n);
      break;
    }
    // Reports queued before the unplug are still delivered; -1 comes only once the queue is empty.
    if (unplugged_ && device->Inbox.empty()) {
      result = -1;
      break;
    }
    // A timeout of 0 returns 0 at once when no report is due.
    if (milliseconds >= 0 && now >= deadline) break;
    // Wake at the deadline, when the next report is due, or on any change.
    auto wake = milliseconds >= 0 ? deadline : std::chrono::steady_clock::time_point::max();
    if (!device->Inbox.empty()) wake = std::min(wake, device->Inbox.front().ReadyAt);
    if (wake == std::chrono::steady_clock::time_point::max()) {
      changed_.wait(lock);
    } else {
      changed_.wait_until(lock, wake);
    }
  }
  // The event holds exactly the bytes handed to the caller, or none on a timeout or failure.
  Log({TrafficEvent::Kind::Read, result, std::move(returned), milliseconds, 0, std::nullopt});
  return result;
}

void SimulatedIndicator::Close(hid_device* device) {
  {
    std::lock_guard lock(mutex_);
    if (device) {
      // Deleting the handle discards any reports still waiting in its Inbox.
      delete device;
      --openHandles_;
    }
    Log({TrafficEvent::Kind::Close, 0, {}, 0, 0, std::nullopt});
  }
  changed_.notify_all();
}

}  // namespace kzx::sim
