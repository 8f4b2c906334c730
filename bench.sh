#!/usr/bin/env bash
# ./bench.sh [PATTERN]   runs the benchmarks (those whose program's name holds PATTERN) and exits
#                        non-zero if one misses its target
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

build release benchmarks
export QT_QPA_PLATFORM=offscreen

echo '| job | ours | floor | ratio | target | |'
echo '|---|---|---|---|---|---|'
status=0
for program in "$root"/build/release/bin/*"${1:-}"*; do
    [[ $program != *Bench ]] || "$program" || status=1
done
exit $status
