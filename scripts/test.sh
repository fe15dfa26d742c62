#!/usr/bin/env bash
# Checks the format of the C++ files, then builds and runs every test, once as shipped and
# once under AddressSanitizer and UndefinedBehaviorSanitizer. The tests that open windows
# start their own Xvfb and window manager.
#   test.sh                  the two runs; both replay the kept fuzz inputs
#   test.sh --fuzz [secs]    then every fuzz target for secs seconds (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=""
if [ "${1:-}" = "--fuzz" ]; then
  fuzz_seconds="${2:-60}"
elif [ $# -ne 0 ]; then
  echo "usage: $0 [--fuzz [seconds per target]]" >&2
  exit 2
fi
jobs="$(nproc)"

scripts/build.sh build
scripts/check-format.sh
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600

# -O1 keeps the sanitizer build quick while its reports still point at the right lines.
scripts/build.sh build-asan -DQUILLMERE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

if [ -n "$fuzz_seconds" ]; then
  scripts/fuzz.sh "$fuzz_seconds"
fi
