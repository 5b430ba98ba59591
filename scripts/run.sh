#!/usr/bin/env bash
# Builds Order and starts it with the shipped program folder beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/Order
