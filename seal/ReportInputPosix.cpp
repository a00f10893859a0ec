/*
 * Opens, checks and reads a report file with POSIX calls, turning each failure into
 * ReportReadError with the errno text; the descriptor is kept in handle_ and closed by the
 * destructor.
 */
#include "ReportInput.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ReportValidator.h"

namespace kzx {

namespace {

std::string ErrnoText(int error) { return std::system_category().message(error); }

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

ReportInput::ReportInput(const std::string& path) : handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (handle_ < 0) throw ReportReadError("cannot open: " + ErrnoText(errno));
  const int fd = Fd(handle_);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // errno is saved first because close may overwrite it.
    const int error = errno;
    ::close(fd);
    throw ReportReadError("cannot open: " + ErrnoText(error));
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw ReportReadError("is a directory");
  }
}

ReportInput::~ReportInput() { ::close(Fd(handle_)); }

std::size_t ReportInput::Read(std::span<std::uint8_t> buffer) {
  // read is asked for at most SSIZE_MAX bytes so that its signed result can hold the count.
  const std::size_t wanted = std::min<std::size_t>(buffer.size(), SSIZE_MAX);
  for (;;) {
    const ssize_t got = ::read(Fd(handle_), buffer.data(), wanted);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A read interrupted by a signal is retried; any other failure throws.
    if (errno != EINTR) throw ReportReadError("read error: " + ErrnoText(errno));
  }
}

}  // namespace kzx
