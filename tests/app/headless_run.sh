#!/usr/bin/env bash
# Runs the game headless for five seconds in a fresh data folder, then reads the store back.
# Usage: headless_run.sh <soulmarch> [<store-dump>]
set -u
game="$1"
dump="${2:-}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$game" --headless --seconds 5 --data-dir "$data/progress"
status=$?
if [ "$status" -ne 0 ]; then
  echo "soulmarch exited with $status" >&2
  exit 1
fi
if [ ! -f "$data/progress/prefs.sqlite3" ]; then
  echo "no store was left in $data/progress" >&2
  exit 1
fi
if [ -n "$dump" ]; then
  if ! "$dump" "$data/progress"; then
    echo "store-dump could not read the store" >&2
    exit 1
  fi
fi

# SIGTERM quits through the same path as the end of a run: status 0 and the store in place.
# The signal goes as soon as the game says where it keeps progress (its handlers are in place by
# then), which can be before the engine has started.
"$game" --headless --data-dir "$data/signalled" 2>"$data/signalled.log" &
pid=$!
for _ in $(seq 1 600); do
  grep -q "Progress is kept in" "$data/signalled.log" 2>/dev/null && break
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 0 ] || [ ! -f "$data/signalled/prefs.sqlite3" ]; then
  echo "SIGTERM gave status $status" >&2
  exit 1
fi

# A SIGTERM that comes during the start-up checks, before the game loop runs, still quits. It is
# sent as soon as the game catches the signal (bit 15 of SigCgt), while it checks its data.
"$game" --headless --data-dir "$data/early" 2>/dev/null &
pid=$!
for _ in $(seq 1 300); do
  caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
  [ -n "$caught" ] && (( (16#$caught >> 14) & 1 )) && break
  sleep 0.01
done
kill -TERM "$pid"
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "an early SIGTERM was lost: the game went on running" >&2
  exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "an early SIGTERM gave status $status" >&2
  exit 1
fi

# A bad option is refused with status 2 and a message, before anything is written.
"$game" --headless --seconds nope --data-dir "$data/untouched" 2>"$data/err"
status=$?
if [ "$status" -ne 2 ] || ! grep -q -- "--seconds" "$data/err" || [ -e "$data/untouched" ]; then
  echo "a bad --seconds gave status $status: $(cat "$data/err")" >&2
  exit 1
fi
# A build moved away from its checkout finds no data beside it: status 1 and a message that
# names --assets; given the folder, it starts.
mkdir -p "$data/moved"
cp "$game" "$data/moved/soulmarch"
"$data/moved/soulmarch" --headless --frames 3 --data-dir "$data/moved-progress" 2>"$data/moved.err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q -- "--assets" "$data/moved.err"; then
  echo "a moved build without --assets gave status $status: $(cat "$data/moved.err")" >&2
  exit 1
fi
assets="$(cd "$(dirname "$0")/../../assets" && pwd)"
if ! "$data/moved/soulmarch" --headless --frames 3 --data-dir "$data/moved-progress" --assets "$assets" 2>/dev/null; then
  echo "a moved build with --assets did not start" >&2
  exit 1
fi
exit 0
