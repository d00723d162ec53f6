#!/usr/bin/env bash
# Starts the real executable under X, finds its one window, checks title, size, limits, icon and
# that the home page came from the content store, then closes it and expects exit status 0.
# Then opens files: bad paths in a window of its own, a second instance handing its file over to the
# first (on a private session bus), and the chooser driven through the automation mode.
# Usage: smoke.sh <pocketbench executable>   (needs DISPLAY; see scripts/with-xvfb)
set -uo pipefail
executable=$(realpath "$1")
tests=$(dirname "$(realpath "$0")")
# Without a session bus each process keeps its own window: nothing here reaches a PocketBench the user
# has open.
unset DBUS_SESSION_BUS_ADDRESS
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
# The page reports its first paint and the theme it shows; the window keeps that theme for its next
# start, whose first frame then has the page's background.
theme_file=$work/data/com.pocketbench.desktop/window-theme
for _ in $(seq 1 50); do
  [[ -s $theme_file ]] && grep -q "first paint: pocketbench://localhost/ at" "$work/log" && break
  sleep 0.1
done
check "the page's first paint reported" grep -qE "\[pocketbench INFO\] first paint: pocketbench://localhost/ at [0-9]+" "$work/log"
check "the theme the page shows kept for the next start" test "$(cat "$theme_file" 2>/dev/null)" = light

# SIGTERM is routed to closing the window, as the window manager's close button would.
kill -TERM "$app_pid"
wait "$app_pid"
status=$?
check "closing the window exits with status 0 (was $status)" test "$status" -eq 0

# On a dark desktop the window starts with the page's dark background and keeps it; the next start,
# on a light desktop, begins with the dark background the page showed last.
start_dark() {  # start_dark <log> [environment...]: one start until the page's first paint
  local log=$1; shift
  env "$@" XDG_DATA_HOME="$work/dark-data" XDG_CACHE_HOME="$work/cache" POCKETBENCH_LOG=debug "$executable" 2>"$log" &
  local pid=$!
  for _ in $(seq 1 100); do grep -q "first paint: pocketbench://localhost/ at" "$log" && break; sleep 0.2; done
  kill -TERM "$pid"
  wait "$pid"
}
start_dark "$work/dark-desktop-log" GTK_THEME=Adwaita:dark
check "dark desktop: the page's dark background from the first frame" \
  grep -q "background #07091a for the dark theme" "$work/dark-desktop-log"
check "dark desktop: never the light background" bash -c '! grep -q "background #f6f7fb" "$1"' _ "$work/dark-desktop-log"
check "dark desktop: the page painted, the theme kept" \
  test "$(cat "$work/dark-data/com.pocketbench.desktop/window-theme" 2>/dev/null)" = dark
start_dark "$work/dark-log"
check "next start: the dark background first" \
  test "$(grep -m 1 -o "background #[0-9a-f]*" "$work/dark-log")" = "background #07091a"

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

echo "opening files"
printf '%%PDF-1.4\n%%%%EOF\n' >"$work/it's \"odd\" [1].pdf"
printf 'x\n' >"$work/caf"$'\xe9'".txt"
XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache POCKETBENCH_LOG=info "$executable" "$work/missing.pdf" "$work" \
  "$work/it's \"odd\" [1].pdf" "$work/caf"$'\xe9'".txt" 2>"$work/open-log" &
app_pid=$!
for _ in $(seq 1 100); do
  grep -qx "\[pocketbench INFO\] 200 /__opened/1/index.json" "$work/open-log" && break
  sleep 0.2
done
check "bad and odd paths are one batch" grep -qx "\[pocketbench INFO\] opened batch 1 of 4 file(s)" "$work/open-log"
check "the window opens on it" \
  grep -qx "\[pocketbench INFO\] page loaded: pocketbench://localhost/open?batch=1" "$work/open-log"
check "and the page reads its index" grep -qx "\[pocketbench INFO\] 200 /__opened/1/index.json" "$work/open-log"
kill -TERM "$app_pid"
wait "$app_pid"
status=$?
check "closing it exits with status 0 (was $status)" test "$status" -eq 0
echo "a second instance hands its file over"
dbus-run-session -- "$tests/hand_over.sh" "$executable" 2>/dev/null || failures=$((failures + 1))
echo "the chooser through the automation mode"
node "$tests/open_files.mjs" "$executable" || failures=$((failures + 1))

if ((failures)); then
  echo "--- application log ---"; cat "$work/log"
  [[ -f $work/open-log ]] && { echo "--- log with files ---"; grep -v " 200 /assets/" "$work/open-log"; }
  exit 1
fi
