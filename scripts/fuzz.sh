#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (ASan and UBSan on) and runs each one:
#   fuzz.sh [seconds per target, default 60] [target...]
# Inputs that reach new code collect in build-fuzz/corpus/<target>/; an input that crashes,
# hangs or runs out of memory is written to fuzz/corpus/<target>/, where the normal test run
# replays it from then on. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
scripts/ensure-packages.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUILLMERE_FUZZ=ON \
  -DQUILLMERE_GUI_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target qm_fuzz_targets --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

failed=()
for target in "${targets[@]}"; do
  kept="fuzz/corpus/$target"
  found="build-fuzz/corpus/$target"
  mkdir -p "$kept" "$found"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$kept/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "== $target: ${seconds}s"
  if ! ASAN_OPTIONS="detect_leaks=1" "build-fuzz/bin/$target" "${options[@]}" "$found" "$kept"; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Findings in: ${failed[*]} (inputs kept under fuzz/corpus/)" >&2
  exit 1
fi
