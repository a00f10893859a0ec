/*
 * Builds the error message from the path and the generic category's text for the errno value, and
 * keeps both for callers.
 */
#include "ReportFile.h"

#include <system_error>

namespace kzx {

ReportWriteError::ReportWriteError(const std::string& path, int error)
    : std::runtime_error("cannot save " + path + ": " + std::generic_category().message(error)),
      path_(path),
      error_(error) {}

}  // namespace kzx
