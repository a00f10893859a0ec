/*
 * Exercises TCommunication, a channel that runs exchanges with a simulated indicator on its own
 * thread, by inspecting the traffic the simulator records. Requests go out as 64-byte reports
 * whose second byte is the payload length, cut into pieces of at most 62 bytes. Answers are
 * gathered into the caller's buffer, whose size sets how many bytes are wanted. The tests cover
 * split or mislabelled answers, time-outs, late answers, a caller that gives up, failed writes,
 * unplugging, and ending the channel while idle or busy. Each test opens the channel through Open,
 * and TearDown ends it before the fixture's own teardown.
 */
#include "Communication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "SimulatedIndicatorFixture.h"

namespace kzx {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using Kind = sim::TrafficEvent::Kind;

// withReportOnly also drops events without report bytes, such as reads that returned nothing.
std::vector<sim::TrafficEvent> Events(Kind kind, bool withReportOnly = false) {
  std::vector<sim::TrafficEvent> out;
  for (const auto& e : sim::Traffic()) {
    if (e.What == kind && (!withReportOnly || !e.Report.empty())) out.push_back(e);
  }
  return out;
}

template <std::size_t N>
Bytes ToBytes(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

class ChannelTest : public test::SimulatedIndicatorFixture {
 protected:
  // End is called before the last reference is dropped, so the channel's thread is stopped before
  // the simulator fixture tears down.
  void TearDown() override {
    if (channel_) channel_->End();
    channel_.reset();
    SimulatedIndicatorFixture::TearDown();
  }

  // Keeping the returned pointer in channel_ lets TearDown end the channel even when an assertion
  // left the test early.
  TCommunication& Open(std::wstring serial = L"DEMO", std::chrono::milliseconds reportTimeout = 2000ms) {
    channel_ = TCommunication::Start(std::move(serial), reportTimeout);
    return *channel_;
  }

  // Runs one exchange with generous limits; fills `answer` on success.
  bool Exchange(const Bytes& request, Bytes& answer) { return channel_->Exchange(request, answer, 3s, 3s); }

  // The channel is ready for a new exchange: a settings request gets the
  // played settings record, nothing of an earlier answer mixed in.
  void ExpectSettingsAnsweredInFull() {
    // The settings answer is 56 bytes. Any leftover byte of an earlier answer would shift or
    // replace bytes and fail the comparison.
    Bytes settings(56);
    ASSERT_TRUE(Exchange({0x1C}, settings));
    EXPECT_EQ(settings, ToBytes(sim::CurrentScenario().Settings.Bytes));
  }

  // Null until Open is called; TearDown checks it before ending.
  std::shared_ptr<TCommunication> channel_;
};

TEST_F(ChannelTest, OneByteRequestGetsItsFiftyEightByteAnswerInOneReport) {
  Open();
  Bytes answer(58);
  ASSERT_TRUE(Exchange({0x00}, answer));
  EXPECT_EQ(answer, ToBytes(sim::CurrentScenario().Info.Bytes));

  // The single write carries 0x3F in byte 0, length 1 in byte 1 and the request in byte 2. The
  // answer comes in one read with length byte 58 and the 2000 ms time-out given to Open.
  const auto writes = Events(Kind::Write);
  ASSERT_EQ(writes.size(), 1u);
  ASSERT_EQ(writes[0].Report.size(), 64u);
  EXPECT_EQ(writes[0].Report[0], 0x3F);
  EXPECT_EQ(writes[0].Report[1], 1);
  EXPECT_EQ(writes[0].Report[2], 0x00);
  const auto reads = Events(Kind::Read, true);
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].Report[1], 58);
  EXPECT_EQ(reads[0].TimeoutMs, 2000);
}

TEST_F(ChannelTest, EmptyRequestTravelsAsOneReportOfLengthZero) {
  Open();
  Bytes answer;
  ASSERT_TRUE(Exchange({}, answer));
  // Even with nothing to send, one report is written, with length byte 0.
  EXPECT_THAT(sim::LengthsWritten(), ElementsAre(0));
}

TEST_F(ChannelTest, LongRequestIsCutIntoReportsOfAtMostSixtyTwoBytes) {
  Open();
  Bytes request(130);
  // Varied bytes let the reassembly check below catch lost or reordered pieces.
  for (std::size_t i = 0; i < request.size(); ++i) request[i] = static_cast<std::uint8_t>(0x80 + i % 64);
  Bytes answer;
  ASSERT_TRUE(Exchange(request, answer));

  // 130 bytes at up to 62 per report give 62 + 62 + 6.
  EXPECT_THAT(sim::LengthsWritten(), ElementsAre(62, 62, 6));
  Bytes sent;
  for (const auto& w : Events(Kind::Write)) {
    EXPECT_EQ(w.Report[0], 0x3F);
    // The payload starts at byte 2 and is as long as byte 1 says.
    sent.insert(sent.end(), w.Report.begin() + 2, w.Report.begin() + 2 + w.Report[1]);
  }
  EXPECT_EQ(sent, request);
}

// How the device may cut up or label its answer; the channel must gather the
// same bytes every time.
struct AnswerShape {
  const char* Scenario;
  std::uint8_t Code;
  std::vector<std::uint8_t> ReportLengths;  // length bytes of the reports the device sends
};

class AnswerShapeTest : public ChannelTest, public ::testing::WithParamInterface<AnswerShape> {};

TEST_P(AnswerShapeTest, AnswerIsGatheredWhole) {
  Play(GetParam().Scenario);
  Open();
  const sim::Scenario played = sim::CurrentScenario();
  // Request 0x00 is answered with the info record and 0x1C with the settings record, so the
  // expected bytes follow the code.
  const Bytes expected = GetParam().Code == 0x00 ? ToBytes(played.Info.Bytes) : ToBytes(played.Settings.Bytes);
  Bytes answer(expected.size());
  ASSERT_TRUE(Exchange({GetParam().Code}, answer));
  EXPECT_EQ(answer, expected);

  std::vector<std::uint8_t> lengths;
  for (const auto& r : Events(Kind::Read, true)) lengths.push_back(r.Report[1]);
  EXPECT_EQ(lengths, GetParam().ReportLengths);
}

// Length bytes of 60 and 200 exceed the bytes still wanted, and a report of length 0 contributes
// nothing. In every shape the gathered answer must equal the played record.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AnswerShapeTest,
    ::testing::Values(AnswerShape{"fault 0x1C length 60", 0x1C, {60}},           // length byte larger than needed
                      AnswerShape{"fault 0x00 split 40 18", 0x00, {40, 18}},       // two reports, in order
                      AnswerShape{"fault 0x00 split 0 30 28", 0x00, {0, 30, 28}},  // an empty report adds nothing
                      AnswerShape{"fault 0x00 split 40 18\nfault 0x00 length 200", 0x00, {40, 200}}));  // above 62

TEST_F(ChannelTest, NoReportWithinTheTimeOutFailsTheExchangeAndTheChannelIsIdleAgain) {
  // With no answer, the read times out at the 150 ms given to Open and returns 0. The buffer must
  // keep its 0x55 fill, and a following exchange must still work.
  Play("fault 0x00 noanswer");
  Open(L"DEMO", 150ms);
  Bytes info(58, 0x55);
  EXPECT_FALSE(Exchange({0x00}, info));
  EXPECT_EQ(info, Bytes(58, 0x55));

  const auto reads = Events(Kind::Read);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.back().Result, 0);
  EXPECT_EQ(reads.back().TimeoutMs, 150);

  ExpectSettingsAnsweredInFull();
}

TEST_F(ChannelTest, LateAnswerOfAFailedExchangeIsNotTakenForTheNextAnswer) {
  // The answer comes 300 ms after the request while the report time-out is 100 ms. The exchange
  // fails, and the answer arrives later while the channel is idle; the next settings exchange must
  // not receive those bytes.
  Play("fault 0x00 delay 300");
  Open(L"DEMO", 100ms);
  Bytes info(58);
  EXPECT_FALSE(Exchange({0x00}, info));
  // Let the late answer arrive while the channel is idle.
  std::this_thread::sleep_for(400ms);
  ExpectSettingsAnsweredInFull();
}

// The caller gives up before the answer comes; the channel finishes the
// exchange afterwards and must not write into the caller's memory.
TEST_F(ChannelTest, CallerThatGaveUpMayReleaseItsBuffer) {
  Play("fault 0x00 delay 200");
  Open();
  auto info = std::make_unique<Bytes>(58, 0x55);
  // The last limit, 50 ms, is shorter than the device's 200 ms delay, so the call returns false
  // while the channel still holds the exchange.
  EXPECT_FALSE(channel_->Exchange(Bytes{0x00}, *info, 3s, 50ms));
  EXPECT_EQ(*info, Bytes(58, 0x55));
  // The buffer is freed while the exchange is still running, so the channel must not write the
  // late answer into it.
  info.reset();

  // Ready again once the abandoned exchange is over; the next one is its own.
  ExpectSettingsAnsweredInFull();
}

TEST_F(ChannelTest, FailedWriteFailsTheExchangeButTheAnswerIsStillWaitedFor) {
  // Both writes fail. For 0x07 no report with bytes is read. For 0x00 the channel still reads with
  // the 100 ms time-out before the exchange fails.
  Play("fault 0x00 writefail\nfault 0x07 writefail");
  Open(L"DEMO", 100ms);
  Bytes none;
  EXPECT_FALSE(Exchange({0x07}, none));
  EXPECT_TRUE(Events(Kind::Read, true).empty());

  sim::ClearTraffic();
  Bytes info(58);
  EXPECT_FALSE(Exchange({0x00}, info));
  const auto reads = Events(Kind::Read);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.back().TimeoutMs, 100);
}

TEST_F(ChannelTest, UnpluggedInTheMiddleOfAnAnswerFailsAtOnceAndStaysFailed) {
  // The device is unplugged between the 40-byte and 18-byte pieces. The read returns -1, the
  // exchange fails without waiting out the 2000 ms time-out, and a later exchange fails as well.
  Play("fault 0x00 split 40 18\nfault 0x00 unplug 1");
  Open();  // a 2000 ms report time-out: the failure must not wait for it
  Bytes info(58);
  EXPECT_FALSE(Exchange({0x00}, info));
  const auto reads = Events(Kind::Read);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.back().Result, -1);

  Bytes settings(56);
  EXPECT_FALSE(Exchange({0x1C}, settings));
}

TEST_F(ChannelTest, EndingTheChannelWhileIdleClosesTheDevicePromptly) {
  Open();
  Bytes none;
  ASSERT_TRUE(Exchange({0x07}, none));
  channel_->End();
  ASSERT_TRUE(sim::WaitUntilReleased(500ms));
  const auto traffic = sim::Traffic();
  ASSERT_GE(traffic.size(), 2u);
  // The last two events must be the device's close and then the thread's exit, in that order.
  EXPECT_EQ(traffic[traffic.size() - 2].What, Kind::Close);
  EXPECT_EQ(traffic.back().What, Kind::Exit);
}

TEST_F(ChannelTest, EndingDuringAnExchangeSendsNothingMore) {
  Play("fault 0x00 noanswer");
  Open(L"DEMO", 100ms);
  Bytes info(58);
  // The caller waits only 10 ms, so End arrives while the channel still waits for an answer. The
  // only command ever written must be 0x00.
  EXPECT_FALSE(channel_->Exchange(Bytes{0x00}, info, 3s, 10ms));
  channel_->End();
  ASSERT_TRUE(sim::WaitUntilReleased(1s));
  EXPECT_THAT(sim::CommandsWritten(), ElementsAre(0x00));
}

TEST_F(ChannelTest, DeviceThatCannotBeOpenedNeverBecomesReady) {
  Play("fault open");
  // Opening fails, so the channel's thread ends without becoming ready.
  Open();
  Bytes none;
  EXPECT_FALSE(channel_->Exchange(Bytes{0x07}, none, 100ms, 100ms));
  // The thread has already ended; ending the channel afterwards is harmless.
  channel_->End();
  ASSERT_TRUE(sim::WaitUntilReleased(1s));
  // Nothing is written and no close is recorded, since the device was never opened.
  EXPECT_TRUE(sim::CommandsWritten().empty());
  EXPECT_TRUE(Events(Kind::Close).empty());
}

TEST_F(ChannelTest, OpensBySerialTextOrTheFirstIndicatorWhenItIsEmpty) {
  // A serial opens that device, and an empty serial opens without one, recorded as no serial.
  // Either way there is one successful open and one switch to blocking mode, recorded as
  // Nonblocking 0.
  for (const std::wstring serial : {L"DEMO", L""}) {
    sim::ClearTraffic();
    Open(serial);
    Bytes none;
    ASSERT_TRUE(Exchange({0x07}, none));
    channel_->End();
    ASSERT_TRUE(sim::WaitUntilReleased(1s));
    const auto opens = Events(Kind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].Result, 1);
    if (serial.empty()) {
      EXPECT_FALSE(opens[0].Serial.has_value());
    } else {
      EXPECT_EQ(opens[0].Serial, serial);
    }
    const auto modes = Events(Kind::SetNonblocking);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].Nonblocking, 0);
  }
}

}  // namespace
}  // namespace kzx
