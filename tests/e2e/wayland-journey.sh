#!/usr/bin/env bash
# A subscriber's session on a Wayland desktop without an X server: the real program on a headless
# Wayland compositor, a StatusNotifier tray host and a notification service on the session bus
# (tests/fakes/desktop), the demo service behind it. The compositor takes no input from a test,
# so the program's menu items are pressed as assistive technology presses them (press-accessible),
# and the tray's menu and the notices are used through the bus as the desktop's own would.
# What is checked is what the person would see: the windows the compositor shows, the tray's
# menu, the notices, screenshots and the service's request log.
#
# Usage: wayland-journey.sh BIN_FOLDER TOOLS_FOLDER OUTPUT_FOLDER [--without-tray]
# --without-tray: a desktop with no tray at all (as stock GNOME): the window minimises, and a
# second start or the notice brings it back.
# Runs inside tests/platform/with-keyring.sh (a session bus and keyring of its own, a throw-away
# HOME and runtime folder). A failure names its step and leaves failed-step.png in OUTPUT_FOLDER.
set -euo pipefail

bin=$(cd "$1" && pwd)
tools=$(cd "$2" && pwd)
out=$3
with_tray=yes
[ "${4:-}" = --without-tray ] && with_tray=
rm -rf "$out"
mkdir -p "$out/app" "$out/service"
out=$(cd "$out" && pwd)
app=$out/app
log=$out/service/requests.log
desktop_log=$out/desktop.log

main_title='Orvane Market Report and Alert Software from Maravel'
notice_text="You've got new articles. Click here to read"
screen_width=1280
screen_height=900
step_name="starting the compositor, the desktop's services and the demo service"
step_number=0
pids=()

screenshot() {
    [ -n "${WAYLAND_DISPLAY:-}" ] || return 0
    local taken
    rm -f "$out"/wayland-screenshot-*.png
    (cd "$out" && weston-screenshooter >/dev/null 2>&1) || return 1
    taken=$(compgen -G "$out/wayland-screenshot-*.png" | head -n 1) || return 1
    mv "$taken" "$1"
}

failure_details="program output: $out/orvane.log, desktop services: $desktop_log, requests: $log"
source "$(dirname "$0")/journey-steps.sh"
trap finish EXIT

# The compositor's windows, one line per shown window: "title|x|y|x2|y2".
windows() {
    weston-debug scene-graph 2>/dev/null | awk '
        /role xdg_toplevel/ {
            title = $0
            sub(/.*top-level window \047/, "", title)
            sub(/\047 of .*/, "", title)
            toplevel = 1
            next
        }
        toplevel && /position:/ {
            gsub(/[(),>-]/, " ")
            print title "|" $2 "|" $3 "|" $4 "|" $5
            toplevel = 0
        }'
}

window_shown() {
    windows | grep -q "^$1|"
}

window_gone() {
    ! window_shown "$1"
}

# Whether a part of the last screenshot shows anything but the empty white of a tree: X Y W H.
painted() {
    local mean
    mean=$(convert "$out/look.png" -crop "$3x$4+$1+$2" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.97) }'
}

# painted_in_window TITLE X Y W H: as painted, in the window's own coordinates (its decoration
# included), on a fresh screenshot.
painted_in_window() {
    local title x y rest
    IFS='|' read -r title x y rest < <(windows | grep "^$1|")
    screenshot "$out/look.png" || return 1
    painted $((x + $2)) $((y + $3)) "$4" "$5"
}

served() {
    grep -E "\"method\":\"$1\",\"path\":\"$2\"" "$log" | grep -Eq "\"status\":(${3:-200})[,}]"
}

admin_post() {
    curl -sf -X POST -H 'X-Orvane-Admin: 1' "$url$1"
}

# press CONTROL: a menu item or button of the program, through the accessibility bus.
press() {
    "$tools/press-accessible" Orvane "$1"
}

# The tray host's and the notification service's own calls, as their users' clicks make them.
tray_host() {
    gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /FakeTrayHost \
        --method "org.orvane.test.FakeTrayHost.$1" "${@:2}"
}

notices() {
    gdbus call --session --dest org.freedesktop.Notifications --object-path /FakeNotifications \
        --method org.orvane.test.FakeNotifications.Notices
}

# The compositor, headless: no X server anywhere in this session.
unset DISPLAY QT_QPA_PLATFORM
[ -d "${XDG_RUNTIME_DIR:-}" ] || fail "No private runtime folder (run inside with-keyring.sh)"
chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --width="$screen_width" \
    --height="$screen_height" --socket=orvane-journey --idle-time=0 --debug \
    >"$out/weston.log" 2>&1 &
pids+=($!)
wait_until 20 "the compositor's socket" test -S "$XDG_RUNTIME_DIR/orvane-journey"
export WAYLAND_DISPLAY=orvane-journey QT_QPA_PLATFORM=wayland
# Assistive technology is on: the program shows itself on the accessibility bus, which starts
# before it. The bus's services start with this session's folders, so that its socket is not
# another session's.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.UpdateActivationEnvironment \
    "{'HOME': '$HOME', 'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR'}" >/dev/null
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null

services=(--notifications)
[ -n "$with_tray" ] && services+=(--status-notifier-host)
"$tools/fake-desktop-services" "${services[@]}" >"$desktop_log" 2>&1 &
pids+=($!)
wait_until 20 "the desktop's services" grep -q '^ready$' "$desktop_log"

"$bin/orvane-demo-service" --port 0 --state "$out/service" --log "$log" \
    --token-key-file "$bin/QV3.key" >"$out/service.out" 2>&1 &
pids+=($!)
wait_until 20 "the demo service" grep -q '^Listening on ' "$out/service.out"
url=$(sed -n 's/^Listening on //p' "$out/service.out")

# The demo account, as a first start on another desktop leaves it.
mkdir -p "$HOME/.config/Maravel LLC"
cat >"$HOME/.config/Maravel LLC/Orvane.conf" <<'SETTINGS'
[User%20Settings]
Email%20Address=demo@orvane.test
Password=orvane-demo
FirstReg=Complete
SETTINGS

[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
"$bin/orvane" --service-url "$url" --app-folder "$app" >"$out/orvane.log" 2>&1 &
orvane=$!
pids+=("$orvane")

step "the window shows with both trees filled from the service"
wait_until 60 "the main window" window_shown "$main_title"
wait_until 60 "the recent catalogue downloaded" served GET '/monitor/TreeViewLast7Days.txt'
wait_until 30 "the archive downloaded" served GET '/monitor/TreeViewArchive.txt'
# Below the client-side title bar, rows of the recent tree and of the archive.
wait_until 30 "rows in the recent tree" painted_in_window "$main_title" 40 210 200 40
wait_until 30 "rows in the archive tree" painted_in_window "$main_title" 40 380 200 12

item_registered() {
    grep -q '^item registered ' "$desktop_log"
}
if [ -n "$with_tray" ]; then
    step "the tray host shows the program's menu, \"Open Orvane\" first"
    wait_until 20 "the program's item registered with the watcher" item_registered
    labels=$(tray_host MenuLabels)
    [[ "$labels" == "(['Open Orvane', '-', "* ]] || fail "The tray's menu reads $labels"
    [[ "$labels" == *"'Exit Orvane'"* ]] || fail "The tray's menu lacks Exit Orvane: $labels"
fi

step "the start printed nothing"
[ ! -s "$out/orvane.log" ] || fail "The program printed: $(cat "$out/orvane.log")"

if [ -n "$with_tray" ]; then
    step "File > Close hides the window to the tray; the program runs on"
else
    step "File > Close minimises the window; the program runs on"
fi
wait_until 20 "File > Close pressed" press Close
wait_until 20 "the main window off the screen" window_gone "$main_title"
sleep 2
window_gone "$main_title" || fail "The main window came back by itself"
kill -0 "$orvane" || fail "The program ended"

if [ -n "$with_tray" ]; then
    step "the tray host's \"Open Orvane\" brings the window back"
    [ "$(tray_host ClickMenuItem 'Open Orvane')" = "(true,)" ] || fail "No Open Orvane to click"
    wait_until 20 "the main window back" window_shown "$main_title"
else
    step "a second start says that Orvane is already running and brings the window back"
    "$bin/orvane" --service-url "$url" --app-folder "$app" >"$out/second-start.log" 2>&1 &
    second=$!
    pids+=("$second")
    wait_until 30 "the window \"Warning\"" window_shown Warning
    wait_until 20 "OK pressed on the warning" press OK
    second_ended() {
        ! kill -0 "$second" 2>/dev/null
    }
    wait_until 10 "the second start ending" second_ended
    wait "$second" || fail "The second start ended with status $?"
    wait_until 20 "the main window back" window_shown "$main_title"
    [ ! -s "$out/second-start.log" ] || fail "The second start printed: $(cat "$out/second-start.log")"
    item_registered && fail "An icon was registered without a tray host"
fi

step "a new report's notice, clicked, brings the window back"
wait_until 20 "File > Close pressed" press Close
wait_until 20 "the main window off the screen" window_gone "$main_title"
publication=$(admin_post /admin/publish-report) || fail "The service refused to publish a report"
title=$(sed -n 's/.*"title":"\([^"]*\)".*/\1/p' <<<"$publication")
wait_until 20 "Tools > Search For New Reports pressed" press 'Search For New Reports'
wait_until 20 "OK pressed on the search's message" press OK
notice_taken() {
    grep -F "$notice_text" "$desktop_log" | grep -q '|default,Open Orvane|'
}
wait_until 60 "the notice of new reports" notice_taken
notice=$(grep -F "$notice_text" "$desktop_log" | tail -n 1)
[[ "$notice" == *"suppress-sound=true"* ]] || fail "The notice brings a sound of its own: $notice"
[[ "$notice" == *"image-data=64x64"* ]] || fail "The notice lacks the program's icon: $notice"
[[ "$notice" == *"|$title|"* ]] || fail "The notice does not name the new report \"$title\": $notice"
window_gone "$main_title" || fail "The notice showed the window before it was clicked"
[ "$(gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /FakeNotifications --method org.orvane.test.FakeNotifications.InvokeAction \
    0 default)" = "(true,)" ] || fail "The notice has no default action: $(notices)"
wait_until 20 "the main window back" window_shown "$main_title"

step "done"
echo "The Wayland journey passed in ${SECONDS}s."
