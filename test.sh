#!/usr/bin/env bash
# ./test.sh [release|sanitize|thread] [ctest options]   builds and runs the tests; needs no display
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=release
if [[ ${1:-} && $1 != -* ]]; then
    preset=$1
    shift
fi

build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "$((($(nproc) + 1) / 2))" "$@"
