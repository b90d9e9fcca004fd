#!/bin/sh
# Runs a command on a virtual display of its own. The server picks a free display itself and
# reports its number once it takes clients (Xvfb -displayfd), so runs started side by side
# never race for one display, as they can when each guesses a free one from lock files.
# Usage: tools/virtual-display.sh [-s "Xvfb screen options"] COMMAND [ARGUMENT...]
# The default screen is "-screen 0 1024x768x24". A server that fails to come up is tried again,
# twice. Exits with the command's status, or with 125 and a line saying why when no display
# came up (a bench then leaves that run out and keeps the others).
set -eu

screen="-screen 0 1024x768x24"
if [ "${1:-}" = "-s" ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"Xvfb screen options\"] COMMAND [ARGUMENT...]" >&2; exit 2; }
command -v Xvfb >/dev/null 2>&1 || {
    echo "virtual-display: Xvfb is missing; install xvfb (tools/install-deps.sh)" >&2
    exit 125
}

work=$(mktemp -d)
server=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
trap 'stop_server; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# start_server: starts Xvfb and waits for the number of its display; false, with the reason in
# $why, when it ends first or opens none within a minute (a loaded machine can be that slow).
start_server() {
    # Made before the server starts, which only opens it in its own process.
    : >"$work/display"
    # -noreset: a server resets when its last client leaves, and a client that connects during
    # the reset is turned away; SDL connects, leaves and connects again while it picks a video
    # driver.
    # shellcheck disable=SC2086 # the screen options are words of their own
    Xvfb -displayfd 3 -nolisten tcp -noreset $screen 3>"$work/display" >"$work/server.log" 2>&1 &
    server=$!
    waited=0
    until grep -q '^[0-9][0-9]*$' "$work/display"; do
        if ! kill -0 "$server" 2>/dev/null; then
            why="Xvfb ended before it opened a display: $(tail -n 3 "$work/server.log")"
            wait "$server" 2>/dev/null || true
            server=""
            return 1
        fi
        waited=$((waited + 1))
        if [ "$waited" -gt 600 ]; then
            why="Xvfb opened no display within a minute"
            stop_server
            return 1
        fi
        sleep 0.1
    done
}

attempt=1
until start_server; do
    if [ "$attempt" -ge 3 ]; then
        echo "virtual-display: $why (tried $attempt times)" >&2
        exit 125
    fi
    attempt=$((attempt + 1))
done

status=0
DISPLAY=:$(cat "$work/display") "$@" || status=$?
exit "$status"
