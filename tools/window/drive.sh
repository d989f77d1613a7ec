# shellcheck shell=bash
# Functions for playing the real game in its 1280x720 window on an X display, as a person would.
# The caller sets $build to the build directory. Places are in the window's pixels.

work=$(mktemp -d)
log=$work/log
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11

fail() {
  echo "FAILED: $*" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# await SECONDS WHAT COMMAND...: until the command succeeds.
await() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while we waited for $what"
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.1
  done
}

logged() { grep -qF -- "$1" "$log"; }

# launch PROGRAM [ARGUMENT...]: with the probe, up to its first frame.
launch() {
  : >"$log"
  launched_at=$EPOCHREALTIME
  # By its bare name, since the loader splits LD_PRELOAD at spaces.
  LD_LIBRARY_PATH=$build${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} LD_PRELOAD=libprobe.so "$@" >"$log" 2>&1 &
  pid=$!
  await 60 "the first frame" logged "probe: first frame"
}

# Closes the program as its window's close button would, and answers with its exit status.
quit() {
  local ended=$pid
  pid=
  kill -TERM "$ended"
  wait "$ended"
}

focus_game() {
  window=$(xdotool search --sync --onlyvisible --name '^Skarnel$')
  xdotool windowfocus --sync "$window"
}

point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1; }
hold() { point "$1" "$2" && xdotool mousedown 1; }
let_go() { xdotool mouseup 1; }

# picture [WxH+X+Y]: a checksum of the window, or of a part of it.
picture() { import -silent -window "$window" ${1:+-crop "$1"} -depth 8 rgb:- | cksum; }

# Tells the scenes apart by the colours of two corners and of the hero-select panel.
scene() {
  case $(import -silent -window "$window" -depth 8 -format '%[hex:p{2,2}] %[hex:p{2,717}] %[hex:p{560,280}]' info:) in
    "FFFFFF "*" 00161E") echo settings ;;
    "FFFFFF "*) echo menu ;;
    "000000 FFFFFF "*) echo gameover ;;
    *" 00161E "*) echo level ;;
  esac
}
shows() { [[ $(scene) == "$1" ]]; }

tap_play() { click 846 450; }
tap_centre_card() { click 640 360; }
tap_pause() { click 1224 56; }
hold_stick_right() { hold 260 610; }
