#!/usr/bin/env bash
# Starts the real executable under X, finds its one window, checks title, size, limits, icon and
# that the home page came from the content store, then closes it and expects exit status 0.
# Usage: smoke.sh <pocketbench executable>   (needs DISPLAY; see scripts/with-xvfb)
set -uo pipefail
executable=$1
title="PocketBench - Free Online Tools"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check <description> <command...>
  local description=$1; shift
  if "$@"; then echo "  ok   $description"; else echo "  FAIL $description"; failures=$((failures + 1)); fi
}

XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache POCKETBENCH_LOG=info "$executable" 2>"$work/log" &
app_pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  [[ -n $window ]] && grep -qx "\[pocketbench INFO\] page loaded: pocketbench://localhost/" "$work/log" && break
  sleep 0.2
done

echo "desktop smoke test"
check "one window titled \"$title\"" test "$(xdotool search --onlyvisible --name "^${title}\$" | wc -l)" -eq 1
if [[ -n $window ]]; then
  geometry=$(xwininfo -id "$window")
  screen=$(xwininfo -root)
  field() { awk -F: -v name="$1" '$1 ~ name {gsub(/ /, "", $2); print $2}' <<<"$2"; }
  width=$(field "Width" "$geometry"); height=$(field "Height" "$geometry")
  x=$(field "Absolute upper-left X" "$geometry"); y=$(field "Absolute upper-left Y" "$geometry")
  screen_width=$(field "Width" "$screen"); screen_height=$(field "Height" "$screen")
  check "size 1280 x 800 (is ${width} x ${height})" test "$width" -eq 1280 -a "$height" -eq 800
  check "centred (at $x, $y)" test "$x" -eq $(((screen_width - 1280) / 2)) -a "$y" -eq $(((screen_height - 800) / 2))
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  check "minimum size 800 x 600" grep -q "minimum size: 800 by 600" <<<"$hints"
  check "no maximum size" bash -c '! grep -q "maximum size" <<<"$1"' _ "$hints"
  check "window icon 32 x 32" bash -c 'xprop -id "$1" _NET_WM_ICON | grep -q "Icon (32 x 32)"' _ "$window"
fi
check "home page served from the store" grep -qx "\[pocketbench INFO\] 200 /" "$work/log"
check "home page loaded in the window" grep -qx "\[pocketbench INFO\] page loaded: pocketbench://localhost/" "$work/log"
# The real page asks for the site's style sheet and the header's logo image.
check "home page drawn with its style sheet and header" grep -qE "200 /assets/root-.*\.css$" "$work/log"
check "header logo requested" grep -qx "\[pocketbench INFO\] 200 /icon-192.png" "$work/log"

# SIGTERM is routed to closing the window, as the window manager's close button would.
kill -TERM "$app_pid"
wait "$app_pid"
status=$?
check "closing the window exits with status 0 (was $status)" test "$status" -eq 0

echo "command line"
check "--version prints the product and version" test "$("$executable" --version)" = "PocketBench 0.1.0"
check "--help lists the options" bash -c '"$1" --help | grep -q -- "--serve" && "$1" --help | grep -q -- "--port"' _ "$executable"
"$executable" --no-such-option 2>"$work/unknown"
status=$?
check "an unknown option is an error with status 2 (was $status)" test "$status" -eq 2
check "and says which option" grep -q "unknown option: --no-such-option" "$work/unknown"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" timeout 20 "$executable" 2>"$work/no-display"
status=$?
check "no window system: fatal message and status 101, not a hang (was $status)" test "$status" -eq 101
check "and the message says the application could not run" \
  grep -q "an error occurred while running the application: cannot open the display" "$work/no-display"

if ((failures)); then
  echo "--- application log ---"; cat "$work/log"
  exit 1
fi
