#!/usr/bin/env bash
# SIGTERM and SIGINT end the game in order within a second, as closing its window does, whether it is amid
# a long run of frames or waiting for its next command.
# usage: tests/signal_check.sh [path of glimtor-drive]
set -euo pipefail
drive=$(readlink -f "${1:-build/glimtor-drive}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# quits SAVE: how many times the game has said farewell, by the events that the local analytics keep.
quits() {
  python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM events WHERE name = ?", ("level_quit",)).fetchone()[0])' "$1"
}

failed=0
for signal in TERM INT; do
  for moment in frames command; do
    data=$work/$signal-$moment
    coproc game { exec "$drive" --data "$data"; }
    echo "start map" >&"${game[1]}"
    read -r answer <&"${game[0]}"
    # Ten minutes of play take far longer than a second to run.
    [[ $moment == frames ]] && echo "wait 600" >&"${game[1]}" && sleep 0.2
    pid=$game_PID
    start=$(date +%s%N)
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    took=$((($(date +%s%N) - start) / 1000000))
    if ((status != 0 || took > 1000)) || [[ $(quits "$data/device.db") != 1 ]]; then
      echo "SIG$signal amid $moment: status $status after $took ms, $(quits "$data/device.db") farewells"
      failed=1
    else
      echo "SIG$signal amid $moment: ended in order after $took ms"
    fi
  done
done
exit "$failed"
