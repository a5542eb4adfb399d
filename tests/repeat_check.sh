#!/usr/bin/env bash
# Two runs of the driver with one seed must give the same answers and pictures, and another seed others.
# usage: tests/repeat_check.sh [path of glimtor-drive]
set -euo pipefail
drive=$(readlink -f "${1:-build/glimtor-drive}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play FOLDER SEED: a new player's first level, with pictures from the middle of a shot and of the end.
play() {
  mkdir "$work/$1"
  cd "$work/$1"
  "$drive" --data "$work/data-$1" --seed "$2" >answers <<'SCRIPT'
set int gdpr 5
start
wait 3
picture menu.png
tap PlayMain
until PreTutorial
autoplay
wait 1.5
picture win.png
until MenuComplete
wait 4
state
events
picture complete.png
quit
SCRIPT
  if grep '"ok":false' answers; then exit 1; fi
}

play first 7
play second 7
play other 8
diff --recursive --brief "$work/first" "$work/second"
! cmp --silent "$work/first/win.png" "$work/other/win.png"
