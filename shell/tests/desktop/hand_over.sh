#!/usr/bin/env bash
# A second `pocketbench FILE` while the window is open hands its file over to that window and ends;
# so does the desktop entry launched with a file, as a file manager launches it.
# Runs inside a private session bus: smoke.sh calls it as `dbus-run-session -- hand_over.sh <executable>`.
# Prints "ok"/"FAIL" lines; exit status 1 on a failure.
set -uo pipefail
executable=$1
desktop_entry=$(dirname "$(realpath "$0")")/../../resources/com.pocketbench.desktop.desktop
title="PocketBench - Free Online Tools"
work=$(mktemp -d)
app_pid=""
trap '[[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
check() {  # check <description> <command...>
  local description=$1; shift
  if "$@"; then echo "  ok   $description"; else echo "  FAIL $description"; failures=$((failures + 1)); fi
}
wait_for_line() {  # wait_for_line <pattern> <file>: up to 20 s
  for _ in $(seq 1 100); do grep -qx -- "$1" "$2" && return 0; sleep 0.2; done
  return 1
}
# No accessibility bus: it would start services on the private bus that outlive the test.
export NO_AT_BRIDGE=1 XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache POCKETBENCH_LOG=info
printf '%%PDF-1.4\n%%%%EOF\n' >"$work/first.pdf"
printf 'second\n' >"$work/second file.txt"
printf 'third\n' >"$work/third.txt"
mkdir "$work/bin" && ln -s "$executable" "$work/bin/pocketbench"  # the entry runs `pocketbench` from PATH

(cd "$work" && exec "$executable" first.pdf) 2>"$work/first.log" &
app_pid=$!
check "the first instance opens its window on its files" \
  wait_for_line "\[pocketbench INFO\] page loaded: pocketbench://localhost/open?batch=1" "$work/first.log"

# A relative path, resolved against the second instance's own folder.
(cd "$work" && timeout 20 "$executable" "second file.txt") 2>"$work/second.log"
status=$?
check "the second instance ends with status 0 (was $status)" test "$status" -eq 0
check "and says it handed its files over" grep -qx "\[pocketbench INFO\] handed over to the running window" "$work/second.log"
check "the window records them as batch 2 and shows it" \
  wait_for_line "\[pocketbench INFO\] page loaded: pocketbench://localhost/open?batch=2" "$work/first.log"
check "the page reads the batch's index" wait_for_line "\[pocketbench INFO\] 200 /__opened/2/index.json" "$work/first.log"
PATH=$work/bin:$PATH gio launch "$desktop_entry" "$work/third.txt"
check "the desktop entry hands its file over as batch 3" \
  wait_for_line "\[pocketbench INFO\] page loaded: pocketbench://localhost/open?batch=3" "$work/first.log"
check "one window only" test "$(xdotool search --onlyvisible --name "^${title}\$" | wc -l)" -eq 1

kill -TERM "$app_pid"
wait "$app_pid"
status=$?
app_pid=""
check "the window closes with status 0 (was $status)" test "$status" -eq 0
if ((failures)); then
  echo "--- first instance ---"; grep -v " 200 /assets/" "$work/first.log"
  echo "--- second instance ---"; cat "$work/second.log"
  exit 1
fi
