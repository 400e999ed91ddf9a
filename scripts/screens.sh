#!/usr/bin/env bash
# Pictures of the game's screens for docs/screens/, made by the headless
# runner from the build: each picture is a short script played to that
# screen (held to the look check on the way) and rendered with --screenshot.
#
#   ./scripts/screens.sh            # after a build in ./build
#   BUILD_DIR=build-rel ./scripts/screens.sh
#   TEXT_RULES=off ./scripts/screens.sh  # without the look check's text rules
#   ./scripts/screens.sh boards     # only the boards (BOARDS="04 17": only those levels)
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
# The look check's text rules hold for the pictures as they do for CTest
# (TEXT_RULES=off leaves them out).
# Faults awaiting their mends are printed, as in CTest, not stopped at.
rules=(--look-known tests/desktop/known_look_faults.txt)
[ "${TEXT_RULES:-on}" = off ] && rules+=(--look-without-text-rules)
play() {
  if ! "$GAME" --headless --check-look "${rules[@]}" --script "$work/$1.script" --data-dir "$work/data-$1" \
      --screenshot "$OUT/$1.png" --size "$SIZE" > "$work/$1.log" 2>&1; then
    cat "$work/$1.log" >&2
    echo "screens: $1 failed" >&2
    exit 1
  fi
  echo "$OUT/$1.png"
}

# The boards: every mini-game window as it opens and with its hint shown,
# each level's play-through up to the window, into docs/screens/boards/
# with a README table (level, window, mechanic, the rule line the band
# shows). BOARDS="04 17" limits it to those levels.
boards() {
  command -v jq > /dev/null || { echo "screens: the boards' table needs jq (apt-get install jq)" >&2; exit 1; }
  local out=docs/screens/boards levelart="$BUILD_DIR/tools/bf-levelart"
  mkdir -p "$out"
  local table="$work/boards.md" faulted=0
  : > "$table"
  for dir in levels/level[0-9][0-9]; do
    local n=${dir#levels/level}
    if [ -n "${BOARDS:-}" ] && [[ " $BOARDS " != *" $n "* ]]; then continue; fi
    local script="$dir/playthrough/level${n}_new.script" tables="$dir/tables.cpp"
    "$levelart" "$((10#$n))" "assets/level$n" "$work/velmora$n.bfart" --source "$work/source$n.json" > /dev/null 2>&1 ||
      { echo "screens: level $n's art does not build" >&2; exit 1; }
    for w in 61 62; do
      grep -q "^expect label level zoom$w\$" "$script" || { echo "screens: level $n never opens zoom$w" >&2; continue; }
      # The mechanic: the type the board's tables come as ("TokenSlideTables" -> "token slide").
      local fn type mechanic rule
      fn=$(sed -n "s/.*miniGame$w\.board = \([A-Za-z0-9]*\)().*/\1/p" "$tables" | head -1)
      type=$(sed -n "s/^puzzles::\([A-Za-z]*\)Tables [A-Za-z0-9]*::$fn().*/\1/p" "$tables" | head -1)
      mechanic=$(echo "$type" | sed 's/\([a-z]\)\([A-Z]\)/\1 \2/g' | tr '[:upper:]' '[:lower:]')
      rule=$(jq -r ".symbols.gameMc.screens.zoom$w.parts.screenTitle.text // \"\"" "$work/source$n.json")
      # Up to the window's first showing where it plays (one that waits
      # for a clue is followed by its skip button found hidden).
      awk -v want="expect label level zoom$w" '
        { line[NR] = $0 }
        END {
          for (i = 1; i <= NR; i++)
            if (line[i] == want && line[i + 1] != "expect hidden level/skip_btn") { last = i; break }
          for (i = 1; i <= last; i++) print line[i]
        }' "$script" > "$work/board$n-$w.script"
      (cat "$work/board$n-$w.script"; echo "tap level/hint_btn") > "$work/board$n-$w-hint.script"
      local faults=""
      for s in "board$n-$w" "board$n-$w-hint"; do
        # A board the look check faults is still pictured, and the fault listed.
        if ! "$GAME" --headless --check-look "${rules[@]}" --script "$work/$s.script" --data-dir "$work/data-$s" \
            --screenshot "$out/${s#board}.png" --size "$SIZE" > "$work/$s.log" 2>&1; then
          grep -h "FAILED\|shows no\|overlap" "$work/$s.log" | head -3 >&2 || true
          echo "screens: $s fails the look check" >&2
          faulted=$((faulted + 1))
          local tag=${s#board$n-$w}
          faults+="${faults:+, }${tag:--open}"
        fi
        echo "$out/${s#board}.png"
      done
      faults=${faults//-/}
      echo "| $((10#$n)) | zoom$w | ${mechanic:-?} | $rule | [open]($n-$w.png), [hint]($n-$w-hint.png) | ${faults:+faults: $faults} |" >> "$table"
    done
  done
  [ "$faulted" -eq 0 ] || echo "screens: $faulted board pictures fail the look check" >&2
  [ -n "${BOARDS:-}" ] && return
  {
    echo "# The boards"
    echo
    echo "Every mini-game board of pack 1 as it opens, and with its Hint pressed (the"
    echo "board solved, drawn over it until a tap puts it away), made by"
    echo "\`./scripts/screens.sh\` from the build."
    echo
    echo "The last column names the pictures the look check (\`--check-look\`) faults."
    echo
    echo "| level | window | mechanic | rule line | pictures | look check |"
    echo "|---|---|---|---|---|---|"
    cat "$table"
  } > "$out/README.md"
  echo "$out/README.md"
}
if [ "${1:-}" = "boards" ]; then
  boards
  exit 0
fi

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

# Levels: for each level its first scene, a zoom view with its hint shown,
# every room, close-up and inner window, each from the level's own
# play-through.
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
  # Every room and close-up the play-through reaches, the first time it
  # shows (NN-mainK, NN-zoomK).
  awk '/^expect label level (main|zoom)[0-9]+$/ { k = $4; if (!(k in seen)) { seen[k] = 1; print NR, k } }' "$script" |
    while read -r at k; do
      head -n "$at" "$script" > "$work/levels/$nn-$k.script"
      play "levels/$nn-$k"
    done
  # Every window the play-through opens, the first time: as it opens
  # (-open) and as the play-through leaves it. A window is named by its
  # label where the play-through expects it (NN-inerK), else by the item
  # whose press opened it (NN-itemN).
  awk '
    /^expect label level iner[0-9]+$/ { k = $4; if (!(k in seen)) { seen[k] = 1; print NR, k } }
    /^release level\/closeBtn$/ && prev ~ /^press inv\/[0-9]+$/ {
      k = "item" substr(prev, 11); if (!(k in seen)) { seen[k] = 1; print NR, k } }
    { prev = $0 }' "$script" | while read -r at k; do
    head -n "$at" "$script" > "$work/levels/$nn-$k-open.script"
    play "levels/$nn-$k-open"
    close=$(tail -n +"$((at + 1))" "$script" | grep -m1 -nE '^tap level/closeBtn' | cut -d: -f1 || true)
    [ -n "$close" ] || continue
    head -n $((at + close - 1)) "$script" > "$work/levels/$nn-$k.script"
    play "levels/$nn-$k"
  done
done

[ "${ONLY:-all}" = levels ] || boards
