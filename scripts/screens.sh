#!/usr/bin/env bash
# Pictures of the game's screens for docs/screens/, made by the headless
# runner from the build: each picture is a short script played to that
# screen (held to the look check on the way) and rendered with --screenshot.
#
#   ./scripts/screens.sh            # after a build in ./build
#   BUILD_DIR=build-rel ./scripts/screens.sh
#   TEXT_RULES=on ./scripts/screens.sh   # held to the look check's text rules too
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
GAME="$BUILD_DIR/app/brackenfold"
OUT=docs/screens
SIZE=${SIZE:-800x480}
LEVEL1=levels/level01/playthrough/level01_new.script
[ -x "$GAME" ] || { echo "no $GAME: build first (cmake --build $BUILD_DIR)" >&2; exit 1; }
mkdir -p "$OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME LINES...: plays the lines from a fresh start, then takes the picture.
shot() {
  local name=$1
  shift
  printf '%s\n' "$@" > "$work/$name.script"
  play "$name"
}
# upto NAME PATTERN: level 1's play-through up to the first line matching PATTERN.
upto() {
  sed "/$2/q" "$LEVEL1" > "$work/$1.script"
  play "$1"
}
# The look check's text rules hold for the pictures as they do for CTest:
# only with TEXT_RULES=on until every screen keeps them.
rules=(--look-without-text-rules)
[ "${TEXT_RULES:-}" = on ] && rules=()
play() {
  if ! "$GAME" --headless --check-look "${rules[@]}" --script "$work/$1.script" --data-dir "$work/data-$1" \
      --screenshot "$OUT/$1.png" --size "$SIZE" > "$work/$1.log" 2>&1; then
    cat "$work/$1.log" >&2
    echo "screens: $1 failed" >&2
    exit 1
  fi
  echo "$OUT/$1.png"
}

home=("wait 5000" "tap Titlecontinue" "tap gift_Mc/closebtn")
level1=("${home[@]}" "tap mcGame1" "tap game1/icon_clip1/a1")
shot 01-title "wait 5000"
shot 02-home "${home[@]}"
shot 03-level-list "${home[@]}" "tap mcGame1"
shot 04-unlock-panel "${home[@]}" "tap mcGame1" "tap game1/icon_clip1/a2"
shot 05-earn-coins "${home[@]}" "tap earnbtn"
shot 06-level1-title "${level1[@]}"
shot 07-level1-scene "${level1[@]}" "tap level/btnPlay"
shot 08-zoom-view "${level1[@]}" "tap level/btnPlay" "tap level/zoom3"
upto 09-inner-window "expect label level iner1"
upto 10-congratulation "expect label level cong"
