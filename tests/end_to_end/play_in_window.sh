#!/usr/bin/env bash
# A new user's first two launches, in the real window: play_in_window.sh BUILD_DIRECTORY
set -euo pipefail
build=$1
source "$(dirname "$0")/../../tools/window/drive.sh"
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix.raw

played() { logged "/$1"; }
times_played() { grep -cF "/$1" "$log" || true; }
differs_from() { [[ $(picture "${2:-}") != "$1" ]]; }
stands_still() { ! differs_from "$(picture && sleep 0.5)"; }
# does SOUND COMMAND...: an input that the hero may have to be given several times, since it jumps
# only from the ground and throws only so often.
does() {
  local before
  before=$(times_played "$1")
  "${@:2}"
  sleep 0.2
  (($(times_played "$1") > before))
}

echo "First launch: play leads to the heroes"
launch "$build/skarnel"
focus_game
await 20 "the menu" shows menu
tap_play
await 20 "hero select" shows settings

echo "A swipe turns the carousel to the second hero, and a tap chooses it"
hold 800 360 && point 500 360 && let_go
await 20 "the carousel's step" played transition.wav
await 20 "the carousel to rest" stands_still
tap_centre_card
await 20 "a level" shows level

echo "Pause, stick, jump and fire"
sleep 1.5
tap_pause
await 20 "the pause" stands_still
paused=$(picture)
joystick=40x30+160+670
released=$(picture $joystick)
click 640 360
await 20 "the play to go on" differs_from "$paused"
hold_stick_right
await 20 "the joystick to lean" differs_from "$released" $joystick
let_go
await 20 "a jump by the A button" does "jump - flappy" click 1099 640
await 20 "a throw by the B button" does "weapon - flappy" click 1197 569
await 20 "a jump by the space bar" does "jump - flappy" xdotool key space
await 20 "a throw by the C key" does "weapon - flappy" xdotool key c

echo "The enemies win, and the next play begins"
await 400 "the end of the play" logged "deaths TOTAL = 1"
await 20 "the game-over screen" shows gameover
played "gameover - flappy" || fail "no jingle"
click 874 420
await 20 "the next play" shows level
quit || fail "exit status $?"
logged "exiting...." || fail "no exit event"

loudness=$(sox -t s16 -r 44100 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
awk "BEGIN { exit !($loudness > 0.01) }" || fail "the mix is silent: RMS $loudness"

echo "Second launch: the record is still there, so play starts a level at once"
record=$(cksum <"$XDG_DATA_HOME/skarnel/options")
SDL_AUDIODRIVER=no-such-device launch "$build/skarnel"
focus_game
await 20 "the menu" shows menu
tap_play
await 20 "a level" shows level
quit || fail "exit status $?"
[[ $(cksum <"$XDG_DATA_HOME/skarnel/options") == "$record" ]] || fail "the record was replaced"
