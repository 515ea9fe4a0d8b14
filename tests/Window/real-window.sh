#!/usr/bin/env bash
# Installs the game, and meets it as a player does: in a window, with a mouse and a keyboard. Takes the build folder.
set -euo pipefail
[[ -v VELKOR_HAS_DISPLAY ]] || VELKOR_HAS_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x700x24' "$0" "$@"

build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
game=$work/installed/bin/velkor
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=none
saves=$XDG_DATA_HOME/velkor
# SDL leaves the desktop bus's library running on purpose, since others in the process may use it.
echo 'leak:libdbus-1' >"$work/not-ours"
export LSAN_OPTIONS=suppressions=$work/not-ours:print_suppressions=0
cd /

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

# Whether a condition of the driver holds for the saves on disk.
saved() {
    echo "expect save $*" | "$build/velkor-drive" --data-dir "$saves" >/dev/null
}

# Repeats an input until it has had its effect, since a slow machine takes its time to start and animate.
until_saved() {
    local condition=$1
    shift
    for _ in {1..60}; do
        saved "$condition" && return
        "$@"
        sleep 0.5
    done
    fail "never: $condition"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

launch() {
    "$game" --size 360x640 2>>"$work/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velkor$') || fail "no window opened"
    xdotool windowfocus "$window"
}

touch "$work/log"
"$game" --version | grep -q '^Velkor [0-9]' || fail "no version"
! "$game" --unknown 2>"$work/usage" && grep -q Usage "$work/usage" || fail "an unknown flag must give the usage"
! env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>"$work/blind" && grep -q 'no display' "$work/blind" ||
    fail "no display must be said"

launch
until_saved 'Level.json trapLevel >= 1' click 63 595
! "$game" 2>"$work/second" && grep -q 'already running' "$work/second" || fail "a second copy must say so and exit"
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM must end it cleanly"
[[ $(grep -c 'No audio device' "$work/log") == 1 ]] || fail "no audio device must give one warning"

# Escape leaves the level, and saves what walks in it.
launch
until_saved 'Session.json SavedSession != null' xdotool key Escape
kill -INT "$pid"
wait "$pid" || fail "SIGINT must end it cleanly"
! grep '^Error' "$work/log" || fail "errors were logged"
