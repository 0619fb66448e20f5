#!/usr/bin/env bash
# Usage: command-line.sh PROGRAM MANUAL_PAGE SERVICE_URL VERSION
# --help and --version of the built program answer without a display (as over SSH), and the
# manual page lists every option that --help lists.
set -euo pipefail
program=$1
manual=$2
service_url=$3
version=$4

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

help=$(run --help) || fail "orvane --help ended with status $?"
for text in "Usage: orvane [options]" --help --version "--app-folder <DIR>" "--service-url <URL>" \
            ORVANE_APP_FOLDER ORVANE_SERVICE_URL "$service_url"; do
  grep -qF -- "$text" <<<"$help" || fail "--help does not mention $text"
done

shown=$(run -v) || fail "orvane -v ended with status $?"
[ "$shown" = "Orvane $version" ] || fail "-v shows '$shown', not 'Orvane $version'"

# The toolkit takes its own options out first; what is left must be the program's.
status=0
refusal=$(QT_QPA_PLATFORM=offscreen "$program" -platform offscreen --no-such-option 2>&1) \
  || status=$?
[ "$status" -eq 2 ] && grep -qF "orvane: Unknown option 'no-such-option'." <<<"$refusal" \
  || fail "an unknown option was not refused (status $status): $refusal"

# A start in a session without a runtime folder of its own keeps its lock in a private folder in
# the home, and prints nothing about it.
home=$(mktemp -d)
printed=$(env -u XDG_RUNTIME_DIR HOME="$home" XDG_CACHE_HOME= QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_DISABLE_SANDBOX=1 timeout 5 "$program" --service-url http://127.0.0.1:1 \
  --app-folder "$home/app" 2>&1) || true
[ -z "$printed" ] || fail "a start without XDG_RUNTIME_DIR printed: $printed"
[ "$(stat -c %a "$home/.cache/orvane-run" 2>/dev/null)" = 700 ] \
  || fail "a start without XDG_RUNTIME_DIR made no private folder in the home"
rm -rf "$home"

page=$(zcat "$manual" | MANWIDTH=200 LC_ALL=C.UTF-8 man -l - 2>/dev/null | col -b)
for option in $(grep -oE -- '--[a-z-]+' <<<"$help" | sort -u); do
  grep -qF -- "$option" <<<"$page" || fail "the manual page lacks $option"
done
for variable in ORVANE_APP_FOLDER ORVANE_SERVICE_URL "$service_url"; do
  grep -qF -- "$variable" <<<"$page" || fail "the manual page lacks $variable"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "--help and --version answer without a display; a start without a runtime folder is quiet;" \
  "the manual page lists the same options."
