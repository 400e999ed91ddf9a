#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it: in a window where there
# is a display, otherwise as a headless demo that prints what it plays.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build BUILD_TYPE=RelWithDebInfo ./scripts/setup.sh
cmake --build build -j "$(nproc)" --target brackenfold
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/brackenfold "$@"
else
  echo "No display found: running the headless demo."
  exec ./build/app/brackenfold --headless --demo "$@"
fi
