#!/usr/bin/env bash
# Memory of the running program, visible with its start page, visible with a report open and then
# hidden in the tray, against QuiteRSS (when it is installed) and a bare Qt window with a web view,
# all measured in this run: each is started under Xvfb, with a window manager, a tray host, a
# throw-away keyring and settings, and left idle once its window shows; its PSS is summed over its
# whole process tree (the web engine's helper processes included). The report is the first of the
# recent tree, opened from the keyboard as a user can. The program goes to the tray as the user sends it
# there, by closing its window; it trims its memory 10 s after, so the idle time should not be
# shorter.
#
#   bench/memory.sh [BUILD_FOLDER]     (default: build; it needs orvane, orvane-demo-service, qv3,
#                                       qv3-register and bare_web_window, built with
#                                       -DORVANE_BUILD_BENCHMARKS=ON)
#
# ORVANE_MEMORY_IDLE_SECONDS sets the idle time of each measurement (default 15).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
idle_seconds=${ORVANE_MEMORY_IDLE_SECONDS:-15}

if [ -z "${ORVANE_MEMORY_INSIDE:-}" ]; then
    export ORVANE_MEMORY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" \
        "$here/../tests/platform/with-keyring.sh" "$0" "$build"
fi

# Everything is checked before anything starts: without the component and its registration tool
# the program gets no access token, and the service refuses the report.
missing=()
for program in orvane orvane-demo-service qv3-register bare_web_window; do
    [ -x "$build/bin/$program" ] || missing+=("$program")
done
for file in QV3.so QV3.key; do
    [ -r "$build/bin/$file" ] || missing+=("$file (target qv3)")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "memory.sh: missing in $build/bin: ${missing[*]}" >&2
    echo "memory.sh: build the targets orvane orvane-demo-service qv3 qv3-register bare_web_window" >&2
    exit 2
fi

. "$here/scratch.sh"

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

# Asks the X window $1 to close, as its close box does.
close_window() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(Event)]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x11.XCloseDisplay(display)
PYTHON
}

window_hidden() {
    ! xdotool search --onlyvisible --name "$1"
}

no_renderer() {
    ! has_renderer "$1"
}

# The tray host holds each icon as a window of its own.
tray_icon_shown() {
    xwininfo -children -name panel 2>/dev/null | grep -Eq '^ +0x'
}

# A window manager, as on a desktop.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "the window manager did not start"

# The tray host, which now and then fails to open a screen that has only just come up.
for attempt in 1 2 3; do
    trayer --edge bottom --align right --widthtype request --height 24 >>"$work/trayer.log" 2>&1 &
    trayer=$!
    wait_for 10 xdotool search --onlyvisible --name '^panel$' && break
    kill "$trayer" 2>/dev/null || true
    wait "$trayer" 2>/dev/null || true
    [ "$attempt" -lt 3 ] || fail "the tray host did not start: $(cat "$work/trayer.log")"
done
pids+=("$trayer")

# The demo service, and settings that hold the demo account as after a first start.
"$build/bin/orvane-demo-service" --port 0 --state "$work/service" --log "$work/requests.log" \
    --token-key-file "$build/bin/QV3.key" >"$work/service.out" 2>&1 &
pids+=($!)
wait_for 20 grep -q '^Listening on ' "$work/service.out" || fail "the demo service did not start"
url=$(sed -n 's/^Listening on //p' "$work/service.out")
mkdir -p "$HOME/.config/Maravel LLC"
cat >"$HOME/.config/Maravel LLC/Orvane.conf" <<'SETTINGS'
[User%20Settings]
Email%20Address=demo@orvane.test
Password=orvane-demo
FirstReg=Complete
SETTINGS

"$build/bin/orvane" --service-url "$url" --app-folder "$work/app" >"$work/orvane.out" 2>&1 &
orvane=$!
pids+=("$orvane")
show_full_screen '^Orvane Market Report' || fail "the main window did not show"
# Both trees are built from the two catalogue files; the start page, a page of the program's own,
# shows without the web engine's renderer.
wait_for 60 test -s "$work/app/Time.dmf" || fail "the catalogue was not fetched"
wait_for 20 tray_icon_shown || fail "the program's icon did not show in the tray"
sleep "$idle_seconds"
kill -0 "$orvane" 2>/dev/null || fail "the program ended early: $(cat "$work/orvane.out")"
import -window root "$build/memory-orvane.png" 2>/dev/null || true
start_renderer=no
has_renderer "$orvane" && start_renderer=yes
visible_kib=$(tree_pss_kib "$orvane")
visible_tree=$(describe_tree "$orvane")

# The recent tree has the focus: Down goes to its first entry, Enter reads that report.
window=$(xdotool search --onlyvisible --name '^Orvane Market Report' | head -n 1)
xdotool windowactivate --sync "$window" key Down Return
wait_for 60 has_renderer "$orvane" || fail "the report did not open"
sleep "$idle_seconds"
kill -0 "$orvane" 2>/dev/null || fail "the program ended with a report: $(cat "$work/orvane.out")"
import -window root "$build/memory-orvane-report.png" 2>/dev/null || true
report_kib=$(tree_pss_kib "$orvane")
report_tree=$(describe_tree "$orvane")
if has_no_sandbox "$orvane"; then
    sandbox="off (running as $(id -un); the renderer sandbox cannot run here)"
else
    sandbox="on"
fi

# To the tray: closing the window hides it there.
close_window "$(xdotool search --onlyvisible --name '^Orvane Market Report' | head -n 1)"
wait_for 10 window_hidden '^Orvane Market Report' || fail "the window did not go to the tray"
renderer_ended=no
wait_for 20 no_renderer "$orvane" && renderer_ended=yes
sleep "$idle_seconds"
kill -0 "$orvane" 2>/dev/null || fail "the program ended in the tray: $(cat "$work/orvane.out")"
hidden_kib=$(tree_pss_kib "$orvane")
hidden_tree=$(describe_tree "$orvane")

kill "$orvane"
wait "$orvane" 2>/dev/null || true

# QuiteRSS, when it is installed, with a fresh profile of its own.
quiterss_kib=
if command -v quiterss >/dev/null; then
    mkdir -p "$work/quiterss-home"
    HOME="$work/quiterss-home" quiterss >"$work/quiterss.out" 2>&1 &
    quiterss=$!
    pids+=("$quiterss")
    show_full_screen '^QuiteRSS$' || fail "QuiteRSS did not show its window"
    sleep "$idle_seconds"
    quiterss_kib=$(tree_pss_kib "$quiterss")
    kill "$quiterss"
    wait "$quiterss" 2>/dev/null || true
fi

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

# Visible and idle, the program stays within this.
visible_goal_kib=$((150 * 1024))

mib() { awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "Renderer sandbox: $sandbox"
echo "Idle ${idle_seconds} s after the window showed or hid, PSS over the whole process tree:"
echo "  orvane visible   $(mib "$visible_kib") MiB, start page (a renderer ran: $start_renderer)"
echo "$visible_tree"
echo "  orvane visible   $(mib "$report_kib") MiB, a report open"
echo "$report_tree"
echo "  orvane in tray   $(mib "$hidden_kib") MiB (its renderer ended: $renderer_ended)"
echo "$hidden_tree"
if [ -n "$quiterss_kib" ]; then
    echo "  quiterss         $(mib "$quiterss_kib") MiB"
else
    echo "  quiterss         not installed"
fi
echo "  bare web window  $(mib "$bare_kib") MiB"
echo "$bare_tree"
echo "Ratios:"
echo "  visible / 150 MiB      $(ratio "$visible_kib" "$visible_goal_kib") (start page)," \
    "$(ratio "$report_kib" "$visible_goal_kib") (a report open)"
if [ -n "$quiterss_kib" ]; then
    echo "  in tray / quiterss     $(ratio "$hidden_kib" "$quiterss_kib")"
fi
echo "  visible / bare window  $(ratio "$visible_kib" "$bare_kib") (start page)," \
    "$(ratio "$report_kib" "$bare_kib") (a report open)"
