/*
 * Starts a program directly, without a shell, using an exact argument list and environment. Its
 * standard input comes from /dev/null, and its standard output and error go into two private
 * temporary files. RunProgram waits for the program to end, then reads both files back into a
 * ProgramRun. CaptureFile owns each of those files and unlinks it on destruction, so nothing stays
 * on disk after RunProgram returns. EnvironmentWithout builds the `env` argument by copying the
 * caller's environment without the unwanted entries.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace kzx::test {

namespace {

// A private file that takes one output stream of the child; removed afterwards.
class CaptureFile {
 public:
  // mkstemp rewrites the XXXXXX in place, so afterwards path_ holds the real name. fd_ stays -1 if
  // the file could not be created.
  CaptureFile() {
    path_ = (std::filesystem::temp_directory_path() / "kzx-capture-XXXXXX").string();
    fd_ = ::mkstemp(path_.data());
  }
  ~CaptureFile() {
    if (fd_ >= 0) {
      ::close(fd_);
      ::unlink(path_.c_str());
    }
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  int Fd() const { return fd_; }
  // The file is read by path after the child has exited, so everything the child wrote through its
  // own copy of the descriptor is there.
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// The returned pointers point into `texts` and stay valid only while it lives unchanged. This is
// why RunProgram first copies argv and env into locals.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& dropped) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool keep = true;
    for (const std::string& prefix : dropped) {
      // A match at position 0 means the entry starts with the prefix; for example, "LC_" drops
      // both LC_ALL=C and LC_TIME=C.
      if (entry.rfind(prefix, 0) == 0) keep = false;
    }
    if (keep) env.push_back(entry);
  }
  return env;
}

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                      const std::filesystem::path& cwd) {
  // posix_spawn needs mutable char pointers that live until the spawn. The local copies provide
  // them without touching the caller's vectors.
  std::vector<std::string> args = argv, vars = env;
  std::vector<char*> argp = NullTerminated(args), envp = NullTerminated(vars);
  const CaptureFile out, err;
  ProgramRun run;
  if (out.Fd() < 0 || err.Fd() < 0) {
    ADD_FAILURE() << "cannot create the files for the output of " << argv[0];
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A child that reads its input sees end of file at once instead of waiting on the test's own
  // standard input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.Fd(), 1);
  posix_spawn_file_actions_adddup2(&actions, err.Fd(), 2);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  // argp[0] is used as a path with no PATH search, so argv[0] must name the program file itself.
  const int spawned = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return run;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by SIGKILL (9) is reported as 137.
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.Out = out.Contents();
  run.Err = err.Contents();
  return run;
}

}  // namespace kzx::test
