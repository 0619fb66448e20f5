#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private session bus that starts no installed service
# (desktop-session-bus.conf) and a headless Wayland compositor, with no X server. The
# compositor's socket is named by its full path, so that the command may choose another runtime
# folder.
set -euo pipefail
if [ -z "${ORVANE_DESKTOP_SESSION:-}" ]; then
    export ORVANE_DESKTOP_SESSION=1
    exec dbus-run-session --config-file="$(dirname "$0")/desktop-session-bus.conf" -- "$0" "$@"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --socket=orvane-desktop --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/orvane-desktop" ] && break
    kill -0 "$weston" 2>/dev/null || { cat "$XDG_RUNTIME_DIR/weston.log" >&2; exit 1; }
    sleep 0.1
done
unset DISPLAY
export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/orvane-desktop" QT_QPA_PLATFORM=wayland
"$@"
