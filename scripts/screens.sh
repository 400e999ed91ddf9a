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
mkdir -p "$work/levels" "$work/data-levels"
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

# ONLY=levels makes the level pictures alone.
if [ "${ONLY:-all}" != levels ]; then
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
fi

# Levels: for each level its first scene, a zoom view with its hint shown
# and an inner window, each from the level's own play-through.
#   levelshot NAME SCRIPT STOP [EXTRA...]: the play-through up to the line
#   before the first line matching STOP, then the extra lines.
levelshot() {
  local name=$1 script=$2 stop=$3
  shift 3
  { awk -v stop="$stop" '$0 ~ stop { exit } { print }' "$script"; printf '%s\n' "$@"; } > "$work/$name.script"
  play "$name"
}
LEVELS=${LEVELS:-$(seq 1 31)}
mkdir -p "$OUT/levels"
for n in $LEVELS; do
  nn=$(printf '%02d' "$n")
  script=levels/level$nn/playthrough/level${nn}_new.script
  # The first scene, as play starts.
  levelshot "levels/$nn-scene" "$script" "^expect label level main1" "expect label level main1"
  # The first lock or sequence the play-through solves whose view offers a
  # hint, the hint shown.
  shown=
  for stop in $(grep -nE '^tap level/(lock1|zm[0-9]+_mc/q[0-9]+)' "$script" | cut -d: -f1 | head -40); do
    view=$(head -n "$stop" "$script" | grep -oE '^(expect label level |tap level/)zoom[0-9]+$' | tail -1 | grep -oE 'zoom[0-9]+' || true)
    [ -n "$view" ] || continue
    { head -n $((stop - 1)) "$script"; echo "expect label level $view"; echo "tap level/hint_btn"; } \
      > "$work/levels/$nn-hint.script"
    if "$GAME" --headless --check-look "${rules[@]}" --script "$work/levels/$nn-hint.script" --data-dir "$work/data-levels/$nn-hint" \
        --screenshot "$OUT/levels/$nn-hint.png" --size "$SIZE" > "$work/levels/$nn-hint.log" 2>&1; then
      shown=1
      echo "$OUT/levels/$nn-hint.png"
      break
    fi
    rm -rf "$work/data-levels/$nn-hint"
  done
  [ -n "$shown" ] || { cat "$work/levels/$nn-hint.log" >&2; echo "screens: no hint shown in level $n" >&2; exit 1; }
  # The first inner window, as the play-through leaves it.
  close=$(grep -m1 -nE '^tap level/closeBtn' "$script" | cut -d: -f1)
  head -n $((close - 1)) "$script" > "$work/levels/$nn-window.script"
  play "levels/$nn-window"
done
