#!/usr/bin/env bash
# Pictures of the game's screens for docs/screens/, made by the headless
# runner from the build: each picture is a short script played to that
# screen (held to the look check on the way) and rendered with --screenshot.
#
#   ./scripts/screens.sh            # after a build in ./build
#   BUILD_DIR=build-rel ./scripts/screens.sh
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
play() {
  if ! "$GAME" --headless --check-look --script "$work/$1.script" --data-dir "$work/data-$1" \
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

# The mini-game boards, in docs/screens/boards/: each right after it opens
# and with its hint shown, played from the level's new-game play-through cut
# at the board. The scenes on the way are held to the look check without
# its text rules, which the rooms' own work answers.
BOARDS=$OUT/boards
mkdir -p "$BOARDS"
# board LEVEL WINDOW [K]: cut at the K-th opening (1 by default; a board
# first seen shut opens for play later).
board() {
  local n=$1 w=$2 k=${3:-1} name=level$1-$2
  local script=levels/level$n/playthrough/level${n}_new.script
  awk -v k="$k" -v l="expect label level zoom$w" '{print} $0==l && ++seen==k {exit}' "$script" > "$work/$name.script"
  { cat "$work/$name.script"; echo "tap level/hint_btn"; } > "$work/$name-hint.script"
  for s in "$name" "$name-hint"; do
    # The hint picture lies over the board's buttons while shown, which the
    # look check counts as tappable parts overlapping: that shot goes unchecked.
    local look=(--check-look --look-without-text-rules)
    [ "$s" = "$name-hint" ] && look=()
    if ! "$GAME" --headless "${look[@]}" --script "$work/$s.script" \
        --data-dir "$work/data-$s" --screenshot "$BOARDS/$s.png" --size "$SIZE" > "$work/$s.log" 2>&1; then
      cat "$work/$s.log" >&2
      echo "screens: board $s failed" >&2
      exit 1
    fi
    echo "$BOARDS/$s.png"
  done
}
# Ring rotation, twin rings, sliding blocks, path connect, hub sort, linked
# dials and silhouette drag.
for b in 02:61 02:62 04:61 05:62 06:62 07:62 09:61 11:61 11:62 13:62 15:61 15:62:2 16:62 17:61 18:62 19:61 \
         19:62 20:61 27:61 28:61; do
  IFS=: read -r n w k <<< "$b"
  board "$n" "$w" "$k"
done
