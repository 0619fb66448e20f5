#!/usr/bin/env bash
# Launch to splash: how long the program takes from its start until its splash window is on the
# screen, over several starts under Xvfb with a throw-away keyring and settings; then a second
# start while one runs: how long until it says so, and whether it started the web engine.
#
#   bench/splash-time.sh [BUILD_FOLDER] [STARTS]   (default: build and 10; it needs orvane)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
starts=${2:-10}

if [ -z "${ORVANE_SPLASH_INSIDE:-}" ]; then
    export ORVANE_SPLASH_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" \
        "$here/../tests/platform/with-keyring.sh" "$0" "$build" "$starts"
fi

[ -x "$build/bin/orvane" ] || { echo "splash-time.sh: $build/bin/orvane is missing" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

. "$here/scratch.sh"

# Nothing answers on this address; the splash does not need the service.
service=http://127.0.0.1:9

now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }

# Waits up to 20 s for a visible window of process $1 whose title matches $2 (any title when
# empty); prints the milliseconds since $3.
visible_after() {
    local pid=$1 name=$2 since=$3 deadline=$(( $(now_ms) + 20000 ))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        if xdotool search --onlyvisible --pid "$pid" --name "${name:-.*}" >/dev/null 2>&1; then
            echo $(( $(now_ms) - since ))
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.002
    done
    return 1
}

# Whether process $1 has started the web engine: its browser threads run in the process itself.
has_web_engine() {
    grep -qx 'Chrome_IOThread' /proc/"$1"/task/*/comm 2>/dev/null
}

start() {
    "$build/bin/orvane" --service-url "$service" --app-folder "$work/app" \
        >>"$work/orvane.out" 2>&1 &
}

times=()
for run in $(seq 1 "$starts"); do
    export XDG_RUNTIME_DIR="$work/runtime-$run"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    begin=$(now_ms)
    start
    pid=$!
    pids+=("$pid")
    ms=$(visible_after "$pid" "" "$begin") || { cat "$work/orvane.out" >&2; exit 1; }
    times+=("$ms")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
echo "Launch to splash over $starts starts (ms): ${times[*]}"
echo "  median $median, best $(echo "$sorted" | head -1), worst $(echo "$sorted" | tail -1)"

export XDG_RUNTIME_DIR="$work/runtime-second"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
start
first=$!
pids+=("$first")
visible_after "$first" "" "$(now_ms)" >/dev/null || { echo "no splash" >&2; exit 1; }
begin=$(now_ms)
start
second=$!
pids+=("$second")
ms=$(visible_after "$second" '^Warning$' "$begin") || { cat "$work/orvane.out" >&2; exit 1; }
if has_web_engine "$first"; then first_engine="started"; else first_engine="not started"; fi
if has_web_engine "$second"; then engine="started"; else engine="not started"; fi
box=$(xdotool search --onlyvisible --pid "$second" --name '^Warning$' | head -n 1) || true
timeout 10 xdotool windowfocus --sync "$box" key Return >/dev/null 2>&1 || true
# The box may lie under the first start's window, where the key does not reach it: the second
# start is given ten seconds to end by itself.
for _ in $(seq 1 100); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
kill "$second" 2>/dev/null || true
wait "$second" 2>/dev/null || true
echo "Second start to its \"already running\" message: $ms ms; its web engine: $engine"
echo "  (the running start's web engine, on its splash: $first_engine)"
