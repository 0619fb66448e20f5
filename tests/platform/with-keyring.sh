#!/usr/bin/env bash
# Runs a command inside its own session bus with an unlocked, throw-away keyring.
set -euo pipefail
if [ -z "${ORVANE_KEYRING_SESSION:-}" ]; then
    export ORVANE_KEYRING_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export HOME XDG_RUNTIME_DIR XDG_DATA_HOME="$HOME/.local/share"
trap 'rm -rf "$HOME" "$XDG_RUNTIME_DIR"' EXIT
printf 'orvane-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
"$@"
