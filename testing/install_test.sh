#!/usr/bin/env bash
# Installs a build into a folder of the test's own, as `cmake --install BUILD --prefix DIR`
# does for a user, and checks what a desktop finds there: each program, its desktop entry and
# its icon in the hicolor theme at exactly the sizes the README gives, and no other file.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1"
build="$2"

scratch="$(mktemp -d)"
prefix="$scratch/prefix"
# cmake --install rewrites the build's list of installed files: a real install's list, which
# a user may need to uninstall, is put back as it was.
manifest="$build/install_manifest.txt"
saved="$scratch/install_manifest.txt"
had_manifest=false
if [ -f "$manifest" ]; then
  cp -p "$manifest" "$saved"
  had_manifest=true
fi
restore() {
  if $had_manifest; then
    mv -f "$saved" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$scratch"
}
trap restore EXIT

env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expected=()

# WIDTHxHEIGHT of a PNG, read from its signature and the header chunk that must follow it.
png_size() {
  local head
  head="$(od -An -tx1 -N24 "$1" | tr -d ' \n')"
  if [ "${#head}" -ne 48 ] || [ "${head:0:32}" != "89504e470d0a1a0a0000000d49484452" ]; then
    echo "not a PNG"
    return
  fi
  echo "$((16#${head:32:8}))x$((16#${head:40:8}))"
}

# check_program NAME SIZE...
check_program() {
  local program="$1"
  shift
  local binary="bin/$program"
  local entry="share/applications/$program.desktop"
  expected+=("$binary" "$entry")
  if [ ! -f "$prefix/$binary" ] || [ ! -x "$prefix/$binary" ]; then
    fail "$binary is not an executable file"
  fi
  if [ -f "$prefix/$entry" ]; then
    grep -qx "Exec=$program" "$prefix/$entry" || fail "$entry does not start $program"
    grep -qx "Icon=$program" "$prefix/$entry" || fail "$entry does not show the icon $program"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$prefix/$entry" || fail "$entry is not a valid desktop entry"
    fi
  else
    fail "no $entry"
  fi
  local size icon
  for size in "$@"; do
    icon="share/icons/hicolor/${size}x${size}/apps/$program.png"
    expected+=("$icon")
    if [ -f "$prefix/$icon" ]; then
      local found
      found="$(png_size "$prefix/$icon")"
      [ "$found" = "${size}x${size}" ] || fail "$icon is $found"
    else
      fail "no $icon"
    fi
  done
}

check_program quillmere2 16 32 48 64 128
check_program quillmere1 32 64 128

# Nothing else: no file named after a size, no icon of a size not given.
others="$(comm -13 <(printf '%s\n' "${expected[@]}" | sort) \
                   <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) | tr '\n' ' ')"
[ -z "$others" ] || fail "also installed: $others"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "installed: ${expected[*]}"
