/*
 * Runs TWorker jobs against the simulated indicator. The tests check which step callbacks it calls
 * and with what, which messages follow, and that every callback and the end handler run on the
 * interface thread. RunJob builds the steps and a worker, spins the message loop until the end
 * handler has run, destroys the worker, and waits for the simulator to be released before
 * returning the log. A path argument leads to report validation; an empty one makes the worker
 * look for an indicator and hand a started run to the report job. The last test checks how
 * FirstArgument picks the argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QThread>

#include "IndicatorSim.h"
#include "InterfaceThread.h"
#include "JobOutcome.h"
#include "QtTestSupport.h"
#include "Worker.h"

namespace kzx {
namespace {

using test::RunLoopUntil;

// What the job asked of the interface thread, and on which thread.
struct StepLog {
  std::vector<std::string> validated;
  std::vector<std::string> messages;
  int composed = 0;
  // Each callback calls Check, which ANDs in whether it runs on the application's thread, so a
  // single call from another thread clears the flag for good.
  bool allOnInterfaceThread = true;
  int endHandlerRuns = 0;
  // The message count when the end handler ran shows that messages are delivered before the job
  // ends rather than after.
  size_t messagesAtEnd = 0;

  // The application's thread is taken as the interface thread.
  void Check() { allOnInterfaceThread &= QThread::currentThread() == QApplication::instance()->thread(); }
};

// Runs one job to its end handler with steps that record what they were asked.
// `validate` stands for the seal check (a verdict, or an exception to throw),
// `compose` for the report job.
template <typename Validate, typename Compose = void (*)()>
StepLog RunJob(const std::string& firstArgument, Validate validate, Compose compose = [] {}) {
  StepLog log;
  TInterfaceQueue queue;
  TWorkerSteps steps;
  // The steps capture the log and the callables by reference. This holds because the worker is
  // destroyed inside this function, before any of them go out of scope.
  steps.ValidateReport = [&](const std::string& path) {
    log.Check();
    log.validated.push_back(path);
    return validate();
  };
  steps.ComposeReport = [&](TDevice&) {
    log.Check();
    ++log.composed;
    compose();
  };
  steps.ShowMessage = [&](const std::string& text) {
    log.Check();
    log.messages.push_back(text);
  };
  {
    // The worker lives only in this block, so its destructor runs before the extra event
    // processing and the release wait below.
    TWorker worker(queue, firstArgument, steps, [&] {
      log.Check();
      ++log.endHandlerRuns;
      log.messagesAtEnd = log.messages.size();
    });
    EXPECT_TRUE(RunLoopUntil([&] { return log.endHandlerRuns > 0; }));
  }
  // Handles anything posted while the worker was torn down, so a second end-handler run would show
  // in the count check.
  QApplication::processEvents();
  // Waits until the simulated device is closed, so the next test starts from a released device.
  EXPECT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(5)));
  EXPECT_EQ(log.endHandlerRuns, 1);
  EXPECT_TRUE(log.allOnInterfaceThread);
  return log;
}

bool DeviceWasLookedFor() {
  // An enumeration in the recorded traffic is the sign that the worker went looking for an
  // indicator.
  const std::vector<sim::TrafficEvent> traffic = sim::Traffic();
  return std::any_of(traffic.begin(), traffic.end(),
                     [](const sim::TrafficEvent& e) { return e.What == sim::TrafficEvent::Kind::Enumerate; });
}

TEST(Worker, ValidReportArgumentShowsTheValidMessage) {
  // With an empty scenario an indicator is present, as the report-job tests below also rely on.
  sim::LoadScenario("");
  const StepLog log = RunJob("/reports/ab12-07.pdf", [] { return true; });
  EXPECT_EQ(log.validated, std::vector<std::string>{"/reports/ab12-07.pdf"});
  EXPECT_EQ(log.messages, std::vector<std::string>{OutcomeMessage(JobOutcome::ReportValid)});
  EXPECT_EQ(log.messages.front(), "Валидация пройдена успешно!");
  EXPECT_EQ(log.messagesAtEnd, 1u);
  EXPECT_EQ(log.composed, 0);
  // With a path the indicator is left alone, even though one is plugged in.
  EXPECT_FALSE(DeviceWasLookedFor());
}

TEST(Worker, InvalidReportArgumentShowsTheInvalidMessage) {
  sim::LoadScenario("");
  // The path with blanks and an uppercase extension reaches validation unchanged.
  const StepLog log = RunJob("report with blanks.PDF", [] { return false; });
  EXPECT_EQ(log.validated, std::vector<std::string>{"report with blanks.PDF"});
  EXPECT_EQ(log.messages, std::vector<std::string>{"Ошибка валидации отчета!"});
}

TEST(Worker, WithoutArgumentAndWithoutIndicatorTellsToPlugItIn) {
  // "devices 0" leaves no indicator to find, so without a path the job ends with the no-device
  // message.
  sim::LoadScenario("devices 0");
  const StepLog log = RunJob("", [] { return true; });
  EXPECT_TRUE(log.validated.empty());
  EXPECT_TRUE(DeviceWasLookedFor());
  EXPECT_EQ(log.messages, std::vector<std::string>{OutcomeMessage(JobOutcome::NoDevice)});
  EXPECT_EQ(log.composed, 0);
}

TEST(Worker, StartedRunIsHandedToTheReportJobAndNoMessageFollows) {
  sim::LoadScenario("");
  const StepLog log = RunJob("", [] { return true; });
  EXPECT_TRUE(log.validated.empty());
  // Once a run is handed to the report job, the job shows no message of its own.
  EXPECT_EQ(log.composed, 1);
  EXPECT_TRUE(log.messages.empty());
}

TEST(Worker, ReportJobThatFailsIsExplained) {
  sim::LoadScenario("");
  // An exception from the report job becomes a message whose second line is the exception's text.
  const StepLog log = RunJob("", [] { return true; }, [] { throw std::runtime_error("cannot create: /ro/ab12-07.pdf"); });
  EXPECT_EQ(log.composed, 1);
  EXPECT_EQ(log.messages,
            std::vector<std::string>{"Отчет не создан из-за ошибки.\ncannot create: /ro/ab12-07.pdf"});
}

TEST(Worker, UnreadableReportIsExplainedInsteadOfEndingSilently) {
  sim::LoadScenario("");
  const StepLog log = RunJob("/no/such/report.pdf", []() -> bool {
    // A validation exception becomes a message naming the path, with the reason on a second line,
    // still delivered before the end handler.
    throw std::runtime_error("cannot open: No such file or directory");
  });
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages.front(),
            "Не удалось открыть отчет: /no/such/report.pdf\ncannot open: No such file or directory");
  EXPECT_EQ(log.messagesAtEnd, 1u);
}

TEST(Worker, FailureWithoutAReasonStillNamesTheReport) {
  sim::LoadScenario("");
  // A thrown value that is not an exception has no text, so the message holds only the line naming
  // the report.
  const StepLog log = RunJob("r.pdf", []() -> bool { throw 42; });
  EXPECT_EQ(log.messages, std::vector<std::string>{"Не удалось открыть отчет: r.pdf"});
}

TEST(Worker, ProgramLooksAtTheFirstArgumentOnly) {
  struct Case {
    std::vector<const char*> argv;
    std::string expected;
  };
  // An empty first argument counts as none even when a later one is set. An option-like
  // "-platform" is returned as is, and an empty argv gives an empty string.
  const std::vector<Case> cases = {
      {{"kelvarion-zx"}, ""},
      {{"kelvarion-zx", ""}, ""},
      {{"kelvarion-zx", "", "second.pdf"}, ""},
      {{"kelvarion-zx", "a.pdf", "b.pdf"}, "a.pdf"},
      {{"kelvarion-zx", "-platform"}, "-platform"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.expected)
        << "with " << c.argv.size() << " arguments";
  }
}

}  // namespace
}  // namespace kzx
