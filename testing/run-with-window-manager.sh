#!/usr/bin/env bash
# Runs a command that opens windows on a display of its own with a window manager, as a writer's
# desktop has one: a private Xvfb (1280x1024, 24 bits) and openbox with openbox-rc.xml of this
# folder. Both stop when the command ends, and the command's exit status is passed on.
#   run-with-window-manager.sh COMMAND [ARGUMENTS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
xvfb="" wm="" command=""

stop() {
  local pid
  for pid in "$command" "$wm" "$xvfb"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

fail() {
  echo "run-with-window-manager: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# Xvfb picks a free display itself and writes its number once it takes connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/log" 2>&1 &
xvfb=$!
read -r display <"$work/display" || fail "Xvfb did not start"
export DISPLAY=":$display"

# openbox runs its startup command once it manages the screen.
openbox --config-file "$here/openbox-rc.xml" --startup "touch $work/ready" >>"$work/log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  [ -e "$work/ready" ] && break
  kill -0 "$wm" 2>/dev/null || fail "openbox stopped"
  sleep 0.05
done
[ -e "$work/ready" ] || fail "openbox was not ready within 10 s"

# In the background, so that a stop request is handled at once, not after the command.
"$@" &
command=$!
wait "$command"
status=$?
command=""
exit "$status"
