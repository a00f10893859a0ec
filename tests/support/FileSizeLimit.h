#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace kzx::test {

// Caps the size of the files this process writes, so that a write fails part
// way with EFBIG as on a full disk; SIGXFSZ is ignored meanwhile so that the
// failure reaches the caller instead of ending the process. Both are restored
// at destruction.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &oldAction_);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    applied_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::sigaction(SIGXFSZ, &oldAction_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the cap is in force.
  bool Applied() const { return applied_; }

 private:
  struct sigaction oldAction_ {};
  rlimit saved_{};
  bool applied_ = false;
};

}  // namespace kzx::test
