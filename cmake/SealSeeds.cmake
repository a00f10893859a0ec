# The two seed texts of the report seal are build settings. A report sealed by a
# build validates only in a build with the same pair, so both programs and the
# tests take them from here.
set(SEAL_SEED_A "Kv7#pQ2wZ" CACHE STRING "First seal seed: exactly 9 ASCII characters")
set(SEAL_SEED_B "r4T!mX9c@L" CACHE STRING "Second seal seed: exactly 10 ASCII characters")

function(kzx_check_seed name value length)
  string(LENGTH "${value}" _len)
  if(NOT _len EQUAL ${length})
    message(FATAL_ERROR "${name} must be exactly ${length} ASCII characters; \"${value}\" has ${_len}.")
  endif()
  if(NOT "${value}" MATCHES "^[ -~]+$")
    message(FATAL_ERROR "${name} must hold printable ASCII characters only.")
  endif()
  if("${value}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${name} must not contain a double quote or a backslash.")
  endif()
endfunction()

kzx_check_seed(SEAL_SEED_A "${SEAL_SEED_A}" 9)
kzx_check_seed(SEAL_SEED_B "${SEAL_SEED_B}" 10)
