#!/usr/bin/env bash
# Installs everything Order needs to build, test and run on a fresh Debian 12 machine.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
    build-essential cmake ninja-build pkg-config \
    qt6-base-dev qt6-base-dev-tools libgl-dev \
    qt6-webengine-dev qt6-translations-l10n \
    libcurl4-openssl-dev libssl-dev \
    libbenchmark-dev \
    fonts-dejavu-core
