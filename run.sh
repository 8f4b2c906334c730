#!/usr/bin/env bash
# ./run.sh [--site FILE] [--data DIR] [--commands FILE]   starts the host
# ./run.sh --workbench [the same options]                 starts the play-window workbench
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

program=cartolane-host
arguments=()
for argument; do
    if [[ $argument == --workbench ]]; then
        program=cartolane-workbench
    else
        arguments+=("$argument")
    fi
done

build release "$program"
exec "$root/build/release/bin/$program" "${arguments[@]}"
