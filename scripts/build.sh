#!/usr/bin/env bash
# Installs the dependencies (unless ORDER_SKIP_DEPS=1) and builds Order into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${ORDER_SKIP_DEPS:-0}" != "1" ]; then scripts/install-deps.sh; fi
cmake -S . -B build -G Ninja "$@"
cmake --build build --parallel
