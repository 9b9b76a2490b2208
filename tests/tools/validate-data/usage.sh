#!/usr/bin/env bash
# validate-data asked for help prints its usage and exits 0; an unknown option is refused with
# status 2 and the usage, and neither is read as a folder name.
# Usage: usage.sh <validate-data>
set -u
tool="$1"
for flag in --help -h; do
  out="$("$tool" "$flag" 2>&1)"
  status=$?
  if [ "$status" -ne 0 ] || ! grep -q '^usage: validate-data' <<<"$out"; then
    echo "validate-data $flag gave status $status: $out" >&2
    exit 1
  fi
done
out="$("$tool" --bogus 2>&1)"
status=$?
if [ "$status" -ne 2 ] || ! grep -q '^usage: validate-data' <<<"$out"; then
  echo "validate-data --bogus gave status $status: $out" >&2
  exit 1
fi
exit 0
