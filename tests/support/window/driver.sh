# Drives a program's real window from outside. Sourced by test scripts, which drenchfall_window_test (see
# cmake/Testing.cmake) runs on a private display. The program is a Linux one or, under Wine, an .exe.
set -euo pipefail

scratch=$(mktemp -d) # for the test's own files
program_id=''        # the running program
window=''            # what find_window found; the functions below act on it
trap '[ -z "$program_id" ] || kill "$program_id" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Keeps the file dialogs away from the user's own settings, and from waiting for a desktop that is not there.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export LC_ALL=C.UTF-8

# Ends the test. A script may define `explain_failure` to print what helps.
fail() {
    echo "FAILED: $* (from ${FUNCNAME[*]:1})" >&2
    ! declare -F explain_failure >/dev/null || explain_failure >&2
    exit 1
}

# wait_until <command...>
wait_until() {
    local deadline=$((SECONDS + ${WAIT_SECONDS:-60}))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "still waiting for: $*"
        sleep 0.02
    done
}

under_wine() {
    [ -n "${WINEPREFIX:-}" ]
}

# Otherwise the session, and the APPDATA in it, would end whenever no program has run for a few seconds.
! under_wine || wineserver --persistent || true

# program_path <absolute path>: the path as the program writes it.
program_path() {
    if under_wine; then echo "Z:${1//\//\\}"; else echo "$1"; fi
}

# use_app_data <folder>: the APPDATA of the programs started from now on. Wine takes it from its registry alone.
use_app_data() {
    export APPDATA=$1
    if under_wine; then
        wine reg add 'HKCU\Volatile Environment' /v APPDATA /d "$(program_path "$1")" /f >/dev/null
    fi
}

# start_program <program> [argument...]: in the background, with its standard error in $scratch/errors.
start_program() {
    ! under_wine || set -- wine "$@"
    "$@" 2>"$scratch/errors" &
    program_id=$!
}

program_has_ended() {
    ! kill -0 "$program_id" 2>/dev/null
}

# expect_exit <code>
expect_exit() {
    local code=0
    wait_until program_has_ended
    wait "$program_id" || code=$?
    program_id=''
    [ "$code" = "$1" ] || fail "the program ended with $code, not $1: $(<"$scratch/errors")"
}

# The window that keys go to. The window manager calls a window active some time before that.
focused_window() {
    xdotool getwindowfocus "$@" 2>/dev/null
}

active_title_is() {
    [ "$(focused_window getwindowname)" = "$1" ]
}

# Under Wine the first window of a program can be replaced by another of the same title soon after it is shown.
active_window_is_readable() {
    active_title_is "$1" && window=$(focused_window) && [ -n "$(pixels 0 0 1 1)" ]
}

# find_window <title>: waits until a window of that title is the active one, and can be read.
find_window() {
    wait_until active_window_is_readable "$1"
}

# The client area, as "x y width height".
window_rect() {
    xwininfo -id "$window" | awk '/Absolute upper-left|Width:|Height:/ { printf "%s%s", gap, $NF; gap = " " }'
}

# window_rect_is <x> <y> <width> <height>
window_rect_is() {
    [ "$(window_rect)" = "$*" ]
}

# pixels <x> <y> <width> <height>: one RRGGBB to a line, or nothing when the window cannot be read. `import` has been
# seen to hang on a window that was going away, holding the display until it was ended.
pixels() {
    timeout 10 import -silent -window "$window" -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | od -An -v -tx1 -w3 |
        tr -d ' '
}

# pixel_is <x> <y> <RRGGBB>
pixel_is() {
    [ "$(pixels "$1" "$2" 1 1)" = "${3,,}" ]
}

# point_at <x> <y>: in client pixels, which may lie outside the window.
point_at() {
    local left top
    read -r left top _ <<<"$(window_rect)"
    xdotool mousemove $((left + $1)) $((top + $2))
}

# click_at <x> <y> [X button: 1 left, 2 middle, 3 right]
click_at() {
    point_at "$1" "$2"
    xdotool click "${3:-1}"
}

request_close() {
    wmctrl -i -c "$window"
}

window_is_active() {
    [ "$(focused_window)" = "$window" ]
}

# loses_focus_soon <title>
loses_focus_soon() {
    local deadline=$((SECONDS + 3))
    while active_title_is "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.02
    done
}

# A dialog has the focus a little before it listens, and shows no sign of when it does: so the keys are sent again
# until it goes. dismiss_dialog <title> <command...>
dismiss_dialog() {
    local title=$1 attempts=10
    shift
    wait_until active_title_is "$title"
    until "$@" && loses_focus_soon "$title"; do
        ((--attempts > 0)) || fail "the dialog \"$title\" stays open"
    done
    wait_until window_is_active
}

# enter_path <title> <absolute path>
enter_path() {
    if under_wine; then xdotool key alt+n Home shift+End; else xdotool key ctrl+l ctrl+a; fi
    xdotool type --delay 30 -- "$(program_path "$2")"
    xdotool key Return
    under_wine || loses_focus_soon "$1" || xdotool key Return # the first may only have closed GTK's completions
}

# answer_file_dialog <"Open" or "Save As"> <absolute path>
answer_file_dialog() {
    dismiss_dialog "$1" enter_path "$1" "$2"
}

# cancel_file_dialog <"Open" or "Save As">
cancel_file_dialog() {
    dismiss_dialog "$1" xdotool key Escape
}
