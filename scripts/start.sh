#!/usr/bin/env bash
# Builds and starts a program: start.sh [quillmere2|quillmere1]. The program keeps its
# options in the current working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-quillmere2}"
"$root/scripts/build.sh" "$root/build"
if [ ! -x "$root/build/bin/$program" ]; then
  echo "$program is not built yet: its window has not landed." >&2
  exit 0
fi
exec "$root/build/bin/$program"
