#pragma once
// Helpers shared by the report tests.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "Cp1251.h"

namespace kzx::test {

// Expected report text written in UTF-8, compared as Windows-1251 bytes.
inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

// Sets an environment variable for the scope of a test and restores it; TZ
// changes are passed on to the C library's time-zone state.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(name, value);
  }
  ~ScopedEnv() { Set(name_, old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Sets (or, for null, removes) the variable and passes TZ on.
  static void Set(const char* name, const char* value) {
#if defined(_WIN32)
    _putenv_s(name, value != nullptr ? value : "");
    _tzset();
#else
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
    ::tzset();
#endif
  }

  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace kzx::test
