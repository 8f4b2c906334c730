#!/usr/bin/env bash
# ./bench.sh [PATTERN]   runs the benchmarks (those whose program's name holds PATTERN) and exits
#                        non-zero if one misses its target. Standard output holds the table alone;
#                        what the build and each program write besides goes to
#                        build/release/bench-logs, and is shown on standard error when that step
#                        fails.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

logs=$root/build/release/bench-logs
# What a program exits with when it missed a target, as bench/support/Report.h has it.
missed_target=2
mkdir -p "$logs"
# Shows a failed step's messages, which Qt's complaints about the offscreen platform would bury.
show() {
    echo "$1 failed; its messages, also in $2:" >&2
    cat "$2" >&2
}

build release benchmarks 2>"$logs/build.log" || { show "The build" "$logs/build.log"; exit 1; }
export QT_QPA_PLATFORM=offscreen

echo '| job | ours | floor | ratio | target | |'
echo '|---|---|---|---|---|---|'
status=0
for program in "$root"/build/release/bin/*"${1:-}"*; do
    [[ $program == *Bench ]] || continue
    log=$logs/$(basename "$program").log
    code=0
    "$program" 2>"$log" || code=$?
    ((code == 0)) || status=1
    # A missed target shows in the table; any other end is a failure.
    ((code == 0 || code == missed_target)) || show "$(basename "$program")" "$log"
done
exit $status
