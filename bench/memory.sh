#!/usr/bin/env bash
# Memory of the running program against a bare Qt window with a tree and a web view, both
# measured in this run: each is started under Xvfb with a throw-away keyring and settings, left
# idle for 15 s once its window shows, and its PSS is summed over its whole process tree (the web
# engine's helper processes included).
#
#   bench/memory.sh [BUILD_FOLDER]     (default: build; it needs orvane, orvane-demo-service and
#                                       bare_web_window, built with -DORVANE_BUILD_BENCHMARKS=ON)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
idle_seconds=${ORVANE_MEMORY_IDLE_SECONDS:-15}

if [ -z "${ORVANE_MEMORY_INSIDE:-}" ]; then
    export ORVANE_MEMORY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" \
        "$here/../tests/platform/with-keyring.sh" "$0" "$build"
fi

for program in orvane orvane-demo-service bare_web_window; do
    if [ ! -x "$build/bin/$program" ]; then
        echo "memory.sh: $build/bin/$program is missing; build it first" >&2
        exit 2
    fi
done

work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT

fail() {
    echo "memory.sh: $*" >&2
    import -window root "$build/memory-failure.png" 2>/dev/null \
        && echo "memory.sh: screenshot in $build/memory-failure.png" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq 1 $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the window titled $1 and gives it the whole screen, as maximising does where a window
# manager runs.
show_full_screen() {
    wait_for 60 xdotool search --onlyvisible --name "$1" || return 1
    xdotool search --onlyvisible --name "$1" windowmove 0 0 windowsize 100% 100%
}

# The process and all its descendants, one id a line.
process_tree() {
    local ids=("$1") index=0
    while [ "$index" -lt "${#ids[@]}" ]; do
        for child in $(cat /proc/"${ids[$index]}"/task/*/children 2>/dev/null); do
            ids+=("$child")
        done
        index=$((index + 1))
    done
    printf '%s\n' "${ids[@]}"
}

# The summed PSS of a process tree in KiB.
tree_pss_kib() {
    local total=0 pss
    for id in $(process_tree "$1"); do
        pss=$(awk '/^Pss:/ { print $2 }' /proc/"$id"/smaps_rollup 2>/dev/null || true)
        total=$((total + ${pss:-0}))
    done
    echo "$total"
}

has_renderer() {
    for id in $(process_tree "$1"); do
        grep -qa -- '--type=renderer' /proc/"$id"/cmdline 2>/dev/null && return 0
    done
    return 1
}

# Whether the web engine's helpers run without the renderer sandbox.
has_no_sandbox() {
    for id in $(process_tree "$1"); do
        grep -qa -- '--no-sandbox' /proc/"$id"/cmdline 2>/dev/null && return 0
    done
    return 1
}

describe_tree() {
    for id in $(process_tree "$1"); do
        local type
        type=$(grep -ao -- '--type=[a-z-]*' "/proc/$id/cmdline" 2>/dev/null | head -1)
        type=${type#--type=}
        printf '    %-8s %-10s %6d KiB\n' "$id" "${type:-main}" \
            "$(awk '/^Pss:/ { print $2 }' /proc/"$id"/smaps_rollup 2>/dev/null || echo 0)"
    done
}

# The demo service, and settings that hold the demo account as after a first start.
"$build/bin/orvane-demo-service" --port 0 --state "$work/service" --log "$work/requests.log" \
    --token-key-file "$build/bin/QV3.key" >"$work/service.out" 2>&1 &
pids+=($!)
wait_for 20 grep -q '^Listening on ' "$work/service.out" || fail "the demo service did not start"
url=$(sed -n 's/^Listening on //p' "$work/service.out")
mkdir -p "$HOME/.config/Maravel LLC"
cat >"$HOME/.config/Maravel LLC/Orvane.conf" <<'EOF'
[User%20Settings]
Email%20Address=demo@orvane.test
Password=orvane-demo
FirstReg=Complete
EOF

"$build/bin/orvane" --service-url "$url" --app-folder "$work/app" >"$work/orvane.out" 2>&1 &
orvane=$!
pids+=("$orvane")
show_full_screen '^Orvane Market Report' || fail "the main window did not show"
# Both trees are built from the two catalogue files; the start page is the reading pane's first
# page, so its renderer is up once it shows.
wait_for 60 test -s "$work/app/Time.dmf" || fail "the catalogue was not fetched"
wait_for 60 has_renderer "$orvane" || fail "the start page did not show"
sleep "$idle_seconds"
kill -0 "$orvane" 2>/dev/null || fail "the program ended early: $(cat "$work/orvane.out")"
import -window root "$build/memory-orvane.png" 2>/dev/null || true
orvane_kib=$(tree_pss_kib "$orvane")
orvane_tree=$(describe_tree "$orvane")
if has_no_sandbox "$orvane"; then
    sandbox="off (running as $(id -un); the renderer sandbox cannot run here)"
else
    sandbox="on"
fi
kill "$orvane"
wait "$orvane" 2>/dev/null || true

export QTWEBENGINE_DISABLE_SANDBOX
[ "$(id -u)" -eq 0 ] && QTWEBENGINE_DISABLE_SANDBOX=1
"$build/bin/bare_web_window" "$work/app/local/online.html" >"$work/bare.out" 2>&1 &
bare=$!
pids+=("$bare")
show_full_screen '^Bare web window$' || fail "the bare window did not show"
wait_for 60 has_renderer "$bare" || fail "the bare window's page did not show"
sleep "$idle_seconds"
bare_kib=$(tree_pss_kib "$bare")
bare_tree=$(describe_tree "$bare")

mib() { awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'; }
echo "Renderer sandbox: $sandbox"
echo "Idle ${idle_seconds} s after the window showed, PSS over the whole process tree:"
echo "  orvane           $(mib "$orvane_kib") MiB"
echo "$orvane_tree"
echo "  bare web window  $(mib "$bare_kib") MiB"
echo "$bare_tree"
echo "  ratio            $(awk -v a="$orvane_kib" -v b="$bare_kib" 'BEGIN { printf "%.2f", a / b }')"
