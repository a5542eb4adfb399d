#!/usr/bin/env bash
# Starts the real window under Xvfb, clicks in it, resizes, hides and closes it; then tries bad starts.
# usage: tests/window_check.sh [path of glimtor]
set -euo pipefail
game=$(readlink -f "${1:-build/glimtor}")
if [[ ${2:-} != --inside ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$game" --inside
fi

work=$(mktemp -d)
pid=
first=
server=
trap 'kill -KILL $pid $first $server 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# The OpenGL driver does not free its memory at exit.
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "window check: $1" >&2
  cat "$work/output" >&2
  exit 1
}

await_line() {
  for _ in {1..300}; do
    grep -q "$1" "$work/output" && return
    sleep 0.1
  done
  fail "no log line \"$1\""
}

# play SIGNAL: one visit, which that signal ends.
play() {
  : >"$work/output"
  "$game" --data "$work/data" --size 450x800 --verbose >>"$work/output" 2>&1 &
  pid=$!
  await_line 'window: open'
  local window
  window=$(xdotool search --onlyvisible --name '^Bubble Glimtor$') || fail "no window"
  xdotool mousemove --window "$window" 225 400 click 1 sleep 0.2 windowsize "$window" 700 600 sleep 0.5
  xdotool windowunmap "$window"
  await_line 'window: minimised'
  xdotool windowmap "$window"
  await_line 'window: restored'
  sleep 0.3
  kill "-$1" "$pid"
  await_line 'window: closed'
  wait "$pid" || fail "exit status $? after SIG$1"
  pid=
  grep -q 'touches 1$' "$work/output" || fail "the click did not reach the game"
  if grep -q 'fault:' "$work/output"; then fail "a fault"; fi
}

# launch_unsized [SCREEN]: as a player starts it, without a size, here or on a display of its own of that
# screen. The start screen's art is read, while the window opens, for the size that the window then has.
launch_unsized() {
  local display=$DISPLAY window size
  if [[ -n ${1:-} ]]; then
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in {1..100}; do
      [[ -s $work/display ]] && break
      sleep 0.1
    done
    display=:$(cat "$work/display")
  fi
  : >"$work/output"
  DISPLAY=$display "$game" --data "$work/data" --verbose >>"$work/output" 2>&1 &
  pid=$!
  await_line 'window: first frame'
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Bubble Glimtor$') || fail "no window"
  size=$(DISPLAY=$display xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  kill -TERM "$pid"
  wait "$pid" || fail "exit status $? after SIGTERM"
  pid=
  sed -n '/window: open/q; p' "$work/output" | grep -q "art: reading menu's art ahead for $size$" ||
    fail "the start screen's art was not read ahead for the window's size, $size, on a screen of ${1:-1280x1024}"
  if [[ -n $server ]]; then
    kill -TERM "$server"
    wait "$server" || true
    server=
  fi
}

# The ids of the windows with the game's title: its own, and its message boxes.
titled() {
  xwininfo -root -tree | awk '/"Bubble Glimtor"/ { print $1 }'
}

# The id of a shown message box, if there is one; the window of a running game is none.
message_box() {
  titled | grep --invert-match --line-regexp --fixed-strings "${game_window:-none}" | head -n 1 || true
}

# refused BOX COMMAND...: it must end with an error and explain that in one line, which BOX (yes or no)
# says whether a message box also shows. A shown box is closed as a person would, by its Return key.
refused() {
  local expected=$1 shown=no status=0 box
  shift
  "$@" >"$work/output" 2>&1 &
  pid=$!
  for _ in {1..300}; do
    kill -0 "$pid" 2>/dev/null || break
    box=$(message_box)
    if [[ -n $box ]]; then
      shown=yes
      timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    fi
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then fail "still running after 30 s: $*"; fi
  wait "$pid" || status=$?
  pid=
  ((status > 0 && status < 124)) || fail "exit status $status from: $*"
  (($(wc -l <"$work/output") == 1)) || fail "not one line from: $*"
  [[ $shown == "$expected" ]] || fail "message box shown: $shown, from: $*"
}

play TERM
SDL_RENDER_DRIVER=opengl play INT
launch_unsized
# Too small for the least window.
launch_unsized 320x240x24
# Ten bits a colour, where the window has no surface to draw in, nor SDL's software renderer.
launch_unsized 800x900x30

echo '{' >"$work/settings.json"
refused no env -u DISPLAY "$game" --data "$work/data"
refused yes "$game" --no-such-option
refused yes "$game" --data "$work/data" --size 12
refused yes "$game" --data /dev/null/data
refused yes "$game" --data "$work/data" --settings "$work/settings.json"
# A line wider than the display can hold must not take the box down with it.
refused yes "$game" --data "$work/data" --size "$(printf '1%.0s' {1..5000})"

"$game" --data "$work/data" --size 450x800 >"$work/first" 2>&1 &
first=$!
for _ in {1..300}; do
  game_window=$(titled | head -n 1)
  [[ -z $game_window ]] || break
  sleep 0.1
done
[[ -n $game_window ]] || fail "no window for the first launch"
refused yes "$game" --data "$work/data"
grep -q 'already running' "$work/output" || fail "a second launch on one folder was not refused as such"
kill -TERM "$first"
wait "$first" || fail "exit status $? of the first launch"
first=
# A launch that has failed has nothing left to end in order, so a signal ends it at once, also while its
# message box waits for a click.
"$game" --data "$work/data" --settings "$work/settings.json" >"$work/output" 2>&1 &
pid=$!
# The line on standard error comes just before the box, and the first launch's window is gone by then.
await_line 'malformed'
for _ in {1..300}; do
  [[ -n $(titled) ]] && break
  sleep 0.1
done
[[ -n $(titled) ]] || fail "no message box for a launch that failed"
kill -TERM "$pid"
for _ in {1..10}; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "a message box outlived SIGTERM by a second"; fi
wait "$pid" || true
pid=
echo "window check: passed"
