#!/usr/bin/env bash
# The real game on an unfriendly machine: two games on one data folder, a game killed by
# SIGKILL, a read-only store, damaged and empty store files, a nearly full small disk and quit
# signals that come before the game could listen.
# Usage: store_machine.sh <soulmarch> <store-dump> [<scripted-player>]
set -u
game="$1"
dump="$2"
player="${3:-}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$*" >&2
  exit 1
}
# Waits until a game's log says where it keeps progress (its store is open then).
wait_for_store() {
  for _ in $(seq 1 1200); do
    grep -q "Progress is kept in" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "the game never opened its store: $(cat "$1")"
}
currencies() { "$dump" "$1" | grep '"CurrencySaveData"'; }

# --- One game per folder ------------------------------------------------------------------
# A second game on a folder in use is refused with status 1 and a message naming the folder,
# and touches nothing; the first plays on, a reader may look meanwhile, and the first quits
# cleanly with its store whole.
shared="$work/shared"
"$game" --headless --data-dir "$shared" 2>"$work/first.log" &
first=$!
pids+=("$first")
wait_for_store "$work/first.log"
"$game" --headless --frames 3 --data-dir "$shared" 2>"$work/second.log"
status=$?
[ "$status" -eq 1 ] || fail "a second game on a folder in use gave status $status: $(cat "$work/second.log")"
grep -q "Another game has the data folder $shared open" "$work/second.log" ||
  fail "the refusal does not say that another game has $shared open: $(cat "$work/second.log")"
grep -q "Progress is kept in" "$work/second.log" && fail "the refused game opened the store"
"$dump" "$shared" >"$work/while-running.txt" || fail "store-dump cannot read a store while its game runs"
grep -q '"GameVersion"' "$work/while-running.txt" || fail "store-dump beside a running game shows no GameVersion"
kill -TERM "$first"
wait "$first"
status=$?
[ "$status" -eq 0 ] || fail "the first game, after a second was refused, gave status $status: $(cat "$work/first.log")"
"$dump" "$shared" >/dev/null || fail "the first game's store cannot be read after it quit"

# A game that plays and earns keeps all it earned while others try its folder: the same
# scripted play alone and with a game refused three times on its folder leaves the same wallet.
if [ -n "$player" ]; then
  "$player" --store "$work/alone" --minutes 1 >/dev/null 2>&1 || fail "the scripted player failed alone"
  "$player" --store "$work/crowded" --minutes 1 >/dev/null 2>"$work/player.log" &
  playing=$!
  pids+=("$playing")
  for _ in $(seq 1 600); do [ -f "$work/crowded/prefs.sqlite3" ] && break; sleep 0.02; done
  for attempt in 1 2 3; do
    "$game" --headless --seconds 5 --data-dir "$work/crowded" 2>"$work/intruder.log"
    status=$?
    [ "$status" -eq 1 ] || fail "a game beside the scripted player gave status $status (attempt $attempt)"
    sleep 0.5
  done
  wait "$playing" || fail "the scripted player failed with games refused on its folder: $(cat "$work/player.log")"
  [ "$(currencies "$work/alone")" = "$(currencies "$work/crowded")" ] ||
    fail "the wallet differs: alone $(currencies "$work/alone"), crowded $(currencies "$work/crowded")"
fi

# A game killed by SIGKILL leaves its folder free at once for the next game.
killed="$work/killed"
"$game" --headless --data-dir "$killed" 2>"$work/killed.log" &
victim=$!
pids+=("$victim")
wait_for_store "$work/killed.log"
sleep 0.5
kill -KILL "$victim"
wait "$victim" 2>/dev/null
"$game" --headless --frames 3 --data-dir "$killed" 2>"$work/after-kill.log" ||
  fail "the game after a killed one did not start: $(cat "$work/after-kill.log")"

# --- Damaged and empty stores ---------------------------------------------------------------
# A store cut one byte short is refused, status 1, and left as it was with nothing beside it.
cut="$work/cut"
"$game" --headless --frames 3 --data-dir "$cut" 2>/dev/null || fail "no store to cut"
size=$(stat -c %s "$cut/prefs.sqlite3")
truncate -s $((size - 1)) "$cut/prefs.sqlite3"
cp "$cut/prefs.sqlite3" "$work/cut.before"
"$game" --headless --frames 3 --data-dir "$cut" 2>"$work/cut.log"
status=$?
[ "$status" -eq 1 ] && grep -q "is damaged" "$work/cut.log" ||
  fail "a cut store gave status $status: $(cat "$work/cut.log")"
cmp -s "$cut/prefs.sqlite3" "$work/cut.before" || fail "the refused cut store was changed"
[ "$(ls "$cut" | grep -c prefs.sqlite3-)" -eq 0 ] || fail "the refused cut store got files beside it: $(ls "$cut")"

# An empty store file starts afresh, and the log says so.
empty="$work/empty"
mkdir -p "$empty"
: >"$empty/prefs.sqlite3"
"$game" --headless --frames 3 --data-dir "$empty" 2>"$work/empty.log" || fail "an empty store file did not start"
grep -q "started afresh" "$work/empty.log" || fail "an empty store started silently: $(cat "$work/empty.log")"

# --- A read-only store ------------------------------------------------------------------------
# Refused at start with the store named and what to do, nothing made beside it; once writable
# again, the next start plays. Root writes through file modes, so it runs as nobody.
as_player=()
if [ "$(id -u)" -eq 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
ro="$work/ro"
mkdir -p "$ro"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work" "$ro"
"${as_player[@]}" "$game" --headless --frames 3 --data-dir "$ro" 2>/dev/null || fail "no store to make read-only"
chmod 0444 "$ro/prefs.sqlite3"
cp "$ro/prefs.sqlite3" "$work/ro.before"
"${as_player[@]}" "$game" --headless --frames 3 --data-dir "$ro" 2>"$work/ro.log"
status=$?
[ "$status" -eq 1 ] && grep -q "chmod u+w $ro/prefs.sqlite3" "$work/ro.log" ||
  fail "a read-only store gave status $status: $(cat "$work/ro.log")"
cmp -s "$ro/prefs.sqlite3" "$work/ro.before" || fail "the read-only store was changed"
[ "$(ls "$ro" | grep -c prefs.sqlite3-)" -eq 0 ] || fail "the read-only store got files beside it: $(ls -l "$ro")"
chmod u+w "$ro/prefs.sqlite3"
"${as_player[@]}" "$game" --headless --frames 3 --data-dir "$ro" 2>"$work/ro-again.log" ||
  fail "the store made writable again does not start: $(cat "$work/ro-again.log")"

# --- Quit signals before the game could listen ------------------------------------------------
# A SIGTERM or SIGINT sent before the game has run any code of its own (it waits, blocked, from
# the moment the program starts) quits as cleanly as a later one: status 0, at once.
if command -v python3 >/dev/null; then
  for signal in TERM INT; do
    early="$work/early-$signal"
    python3 -c 'import os, signal, sys
signal.pthread_sigmask(signal.SIG_BLOCK, {getattr(signal, "SIG" + sys.argv[1])})
os.kill(os.getpid(), getattr(signal, "SIG" + sys.argv[1]))
os.execv(sys.argv[2], sys.argv[2:])' "$signal" "$game" --headless --seconds 120 --data-dir "$early" 2>"$work/early.log"
    status=$?
    frames=$(sed -n 's/.*Quit after \([0-9]*\) frames.*/\1/p' "$work/early.log")
    [ "$status" -eq 0 ] && [ -n "$frames" ] && [ "$frames" -le 2 ] ||
      fail "a SIG$signal waiting at the start gave status $status after ${frames:-no} frames"
    [ -f "$early/prefs.sqlite3" ] || fail "a SIG$signal at the start left no store"
  done
else
  echo "python3 not found: the early-signal case is not run" >&2
fi

# --- A nearly full small disk -----------------------------------------------------------------
# With 190 KiB free beside a fresh store, ten minutes of play (the scripted player's presses,
# which save at every change; the idle game where there is no player) end cleanly with the store
# whole: the journal stays a small multiple of the store. It needs a mount of its own (root and
# a mount namespace); elsewhere the store's own test holds the journal to its bound.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  disk="$work/disk"
  mkdir -p "$disk"
  if [ -n "$player" ]; then
    play=("$player" --store "$disk/progress" --minutes 10)
  else
    play=("$game" --headless --seconds 600 --data-dir "$disk/progress")
  fi
  unshare -m bash -c '
    disk="$1" work="$2" dump="$3"
    shift 3
    mount --make-rprivate / && mount -t tmpfs -o size=1m soulmarch-test "$disk" || exit 77
    head -c $(( $(df --output=avail -B1 "$disk" | tail -1) - 190 * 1024 )) /dev/zero >"$disk/filler"
    "$@" >"$work/disk.log" 2>&1
    status=$?
    [ "$status" -eq 0 ] || exit 3
    "$dump" "$disk/progress" >"$work/disk.dump" || exit 4
    exit 0' _ "$disk" "$work" "$dump" "${play[@]}"
  status=$?
  if [ "$status" -eq 77 ]; then
    echo "no small file system could be mounted: the small-disk run is not done" >&2
  elif [ "$status" -ne 0 ]; then
    fail "ten minutes of play on a nearly full disk failed ($status): $(tail -3 "$work/disk.log")"
  fi
  grep -q '"CurrencySaveData"' "$work/disk.dump" || fail "the store on the small disk holds no wallet"
else
  echo "not root or no mount namespace: the small-disk run is not done" >&2
fi
exit 0
