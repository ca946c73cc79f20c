#!/usr/bin/env bash
# Runs a test program from a copy of its folder of its own (with the harness beside it), so that
# the data files it writes next to itself are seen by nothing else: run_in_copy.sh PROGRAM [ARGS].
set -euo pipefail
: "${KEV_BUILD:?}" "${WINE_RUN:?}"
exe="$1"; shift
dir="$(mktemp -d "$KEV_BUILD/run-in-copy.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$KEV_BUILD/testbin/harness.exe" "$dir/"
"$WINE_RUN" "$dir/$(basename "$exe")" --gtest_brief=1 "$@"
