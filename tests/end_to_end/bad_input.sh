#!/usr/bin/env bash
# The installed game runs from any directory, and whatever stops it is told in one line:
# bad_input.sh BUILD_DIRECTORY
set -euo pipefail
build=$1
source "$(dirname "$0")/../../tools/window/drive.sh"
# As with the prefix ~/.local, the saved files lie inside the installation.
export XDG_DATA_HOME=$work/prefix/share SDL_AUDIODRIVER=dummy

cmake --install "$build" --component game --prefix "$work/prefix" >"$log"
cp "$build/skarnel-sim" "$work/prefix/bin"
game=$work/prefix/bin/skarnel
sim=$work/prefix/bin/skarnel-sim
assets=$work/prefix/share/skarnel-assets
cd /

launch "$game" --window 640x480
quit || fail "exit status $?"
rm "$XDG_DATA_HOME"/skarnel/{options,settings.json}
rmdir "$XDG_DATA_HOME/skarnel" || fail "more than the saved files lies in their directory"
grep -qxF "Exec=\"$game\"" "$work/prefix/share/applications/skarnel.desktop" || fail "no desktop entry for $game"
[[ -f $work/prefix/share/icons/hicolor/256x256/apps/skarnel.png ]] || fail "no icon"
[[ $("$game" --help) == *--fullscreen* ]] || fail "no help"

# refused CAUSE COMMAND...
refused() {
  local cause=$1 status=0
  shift
  timeout 60 "$@" >/dev/null 2>"$log" || status=$?
  ((status == 1 || status == 2)) || fail "$* ended with status $status"
  [[ $(wc -l <"$log") == 1 ]] && logged "$cause" || fail "$* did not name '$cause' in one line"
}

refused --nonsense "$game" --nonsense
refused --documents "$game" --documents
for size in 640 0x0 640x480x3 -640x480 99999999999999999999x1; do refused "\"$size\"" "$game" --window "$size"; done
refused "no usable display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$game"
refused level9 "$sim" --scene level9 --frames 1
refused nobody "$sim" --scene menu --frames 1 --hero nobody
refused "$work/absent/dump.json" "$sim" --scene menu --frames 1 --dump "$work/absent/dump.json"

launch "$game" --window 640x480
log=$work/second refused "another running game" "$game"
log=$work/second refused "another running game" "$sim" --scene menu --frames 1 --documents "$XDG_DATA_HOME/skarnel"
quit || fail "exit status $?"

for file in img/zt/zt0.png img/tekko.png snd/wav/click.wav snd/mp3/themeFinal.mp3; do
  mv "$assets/$file" "$work/kept"
  refused "$file" "$game"
  head -c 20 "$work/kept" >"$assets/$file"
  refused "$file" "$game"
  mv "$work/kept" "$assets/$file"
done
rm "$assets/particle 5/particle.pex"
refused "particle 5/particle.pex not found" "$sim" --scene level2 --frames 1
