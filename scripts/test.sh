#!/usr/bin/env bash
# Builds and runs every test. The tests that open windows start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
