#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined sanitizers)
# and runs every fuzz_* target for FUZZ_SECONDS seconds each (default 60).
#
# A target built in build/fuzz/tests/fuzz/<area>/ starts from its seed inputs
# in tests/fuzz/<area>/corpus/<target>/ when that folder exists; what it finds
# goes to a scratch corpus in the build tree, and crashing inputs to
# build/fuzz/fuzz-artifacts/<target>/. Exits non-zero when any target fails.
#
# Environment: FUZZ_SECONDS (per target), FUZZ_JOBS (build jobs, default 2),
# FUZZ_BUILD_DIR (default build/fuzz; must match the preset's binary dir when
# changed, or be configured by the caller).
set -euo pipefail

SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${FUZZ_BUILD_DIR:-$SOURCE_DIR/build/fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-60}"
JOBS="${FUZZ_JOBS:-2}"

cd "$SOURCE_DIR"
if [ "$BUILD_DIR" = "$SOURCE_DIR/build/fuzz" ]; then
  cmake --preset fuzz >/dev/null
fi

mapfile -t targets < <(cmake --build "$BUILD_DIR" --target help | sed -n 's/^\.\.\. \(fuzz_[A-Za-z0-9_]*\).*/\1/p' | sort -u)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "run-fuzzers: no fuzz_* targets in $BUILD_DIR" >&2
  exit 1
fi
cmake --build "$BUILD_DIR" -j"$JOBS" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  binary="$(find "$BUILD_DIR/tests/fuzz" -type f -name "$target" -perm -u+x | head -n 1)"
  if [ -z "$binary" ]; then
    echo "run-fuzzers: $target was not built" >&2
    failed+=("$target")
    continue
  fi
  area="$(basename "$(dirname "$binary")")"
  seeds="$SOURCE_DIR/tests/fuzz/$area/corpus/$target"
  corpus="$BUILD_DIR/fuzz-corpus/$target"
  artifacts="$BUILD_DIR/fuzz-artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  dirs=("$corpus")
  if [ -d "$seeds" ]; then dirs+=("$seeds"); fi

  echo "run-fuzzers: $target for ${SECONDS_EACH}s"
  if ! "$binary" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dirs[@]}"; then
    failed+=("$target")
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "run-fuzzers: failed: ${failed[*]}" >&2
  exit 1
fi
echo "run-fuzzers: all ${#targets[@]} targets ran clean"
