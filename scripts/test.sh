#!/usr/bin/env bash
# Builds and runs every test, once as shipped and once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The tests that open windows start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="$(nproc)"

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600

# -O1 keeps the sanitizer build quick while its reports still point at the right lines.
scripts/build.sh build-asan -DQUILLMERE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1" \
LSAN_OPTIONS="suppressions=$root/scripts/lsan-toolkit.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600
