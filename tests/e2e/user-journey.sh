#!/usr/bin/env bash
# A subscriber's first session with Orvane, driven as a person would drive it: real X input
# against the real program on a virtual screen with a tray host, the demo service behind it.
# What is checked is what the person would see: windows by their titles, the texts of the
# messages as assistive technology reads them, the files the program saves, the service's request
# log and screenshots. The only waits are for those to appear; the
# program's own timers set the pace.
#
# Usage: user-journey.sh BIN_FOLDER OUTPUT_FOLDER TOOLS_FOLDER (where read-accessible is)
# Runs inside tests/platform/with-keyring.sh (a session bus and keyring of its own, a throw-away
# HOME). A failure names its step and leaves failed-step.png in OUTPUT_FOLDER.
set -euo pipefail

bin=$(cd "$1" && pwd)
out=$2
tools=$(cd "$3" && pwd)
rm -rf "$out"
mkdir -p "$out/app" "$out/service"
out=$(cd "$out" && pwd)
app=$out/app
log=$out/service/requests.log

main_title='^Orvane Market Report and Alert Software from Maravel$'
screen_width=1280
screen_height=900
step_name="starting the virtual screen, the tray host and the demo service"
step_number=0
pids=()

failure_details="program output: $out/orvane.log, requests: $log"
screenshot() {
    [ -n "${DISPLAY:-}" ] || return 0
    import -window root "$1" 2>/dev/null
}
source "$(dirname "$0")/journey-steps.sh"
trap finish EXIT

window_shown() {
    xdotool search --onlyvisible --name "$1"
}

window_gone() {
    ! xdotool search --onlyvisible --name "$1"
}

# The id of the one visible window whose title matches.
window() {
    xdotool search --onlyvisible --name "$1" | head -n 1
}

focus() {
    xdotool windowfocus --sync "$(window "$1")"
}

# click TITLE X Y: a left click at a point of the window, in the window's own coordinates.
click() {
    xdotool mousemove --sync --window "$(window "$1")" "$2" "$3" click 1
}

# reads TITLE TEXT: the window titled TITLE shows TEXT, its lines ended by LF, as assistive
# technology reads it.
reads() {
    local texts
    texts=$("$tools/read-accessible" Orvane "$1" | tr -d '\r') || return 1
    [[ "$texts" == *"$2"* ]]
}

# A request the service answered: METHOD, a path pattern and a status pattern (extended regular
# expressions; the status 200 when not given).
served() {
    grep -E "\"method\":\"$1\",\"path\":\"$2\"" "$log" | grep -Eq "\"status\":(${3:-200})[,}]"
}

# Whether a part of the screen shows anything but the empty white of a tree: X Y W H.
painted() {
    local mean
    mean=$(import -window root -crop "$3x$4+$1+$2" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.97) }'
}

# painted_in_window TITLE X Y W H: as painted, in the window's own coordinates.
painted_in_window() {
    local x y X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$(window "$1")")"
    x=$((X + $2))
    y=$((Y + $3))
    painted "$x" "$y" "$4" "$5"
}

admin_post() {
    curl -sf -X POST -H 'X-Orvane-Admin: 1' "$url$1"
}

json_field() {
    sed -n "s/.*\"$1\":\"\\([^\"]*\\)\".*/\\1/p"
}

# The virtual screen, its tray host, and the demo service.
unset QT_QPA_PLATFORM
# Xvfb picks a free display itself, but one started at the same moment elsewhere can take it
# first; then this one is stopped and another try follows.
screen_answers() {
    [ -s "$out/display" ] && xdpyinfo -display ":$(head -n 1 "$out/display")" >/dev/null 2>&1
}
start_screen() {
    rm -f "$out/display"
    exec 3>"$out/display"
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
        >>"$out/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    local deadline=$((SECONDS + 20))
    until screen_answers; do
        kill -0 "$xvfb" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.2
    done
    kill -0 "$xvfb" 2>/dev/null && screen_answers && return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    return 1
}
for attempt in 1 2 3 4 5; do
    start_screen && break
    [ "$attempt" -lt 5 ] || fail "Xvfb did not start (see $out/xvfb.log)"
done
pids+=("$xvfb")
export DISPLAY=":$(head -n 1 "$out/display")"

# The tray host now and then fails to open a screen that has only just come up: it is started
# again, a few times, before the journey gives up.
tray_host_shown() {
    local seconds
    for seconds in $(seq 1 50); do
        window_shown '^panel$' >/dev/null 2>&1 && return 0
        kill -0 "$trayer" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
for attempt in 1 2 3; do
    trayer --edge bottom --align right --widthtype request --height 24 >>"$out/trayer.log" 2>&1 &
    trayer=$!
    tray_host_shown && break
    kill "$trayer" 2>/dev/null || true
    wait "$trayer" 2>/dev/null || true
    [ "$attempt" -lt 3 ] || fail "Not seen after three starts: the tray host (see $out/trayer.log)"
    sleep 1
done
pids+=("$trayer")

"$bin/orvane-demo-service" --port 0 --state "$out/service" --log "$log" \
    --token-key-file "$bin/QV3.key" \
    --update-signing-key "$bin/../update-key/development-signing.pem" >"$out/service.out" 2>&1 &
pids+=($!)
wait_until 20 "the demo service" grep -q '^Listening on ' "$out/service.out"
url=$(sed -n 's/^Listening on //p' "$out/service.out")

# Assistive technology is on: the program shows itself on the accessibility bus, which starts
# before it, with this session's folders.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.UpdateActivationEnvironment \
    "{'HOME': '$HOME', 'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR', 'DISPLAY': '$DISPLAY'}" >/dev/null
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null

[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
"$bin/orvane" --service-url "$url" --app-folder "$app" >"$out/orvane.log" 2>&1 &
orvane=$!
pids+=("$orvane")

step "the first start asks whether the user has an account"
wait_until 60 "the window \" Registration - Step 1 \"" window_shown '^ Registration - Step 1 $'
focus '^ Registration - Step 1 $'
# "I have an account" holds the focus.
xdotool key space
wait_until 20 "the window \"Register Orvane\"" window_shown '^Register Orvane$'

step "the demo account is entered and saved"
focus '^Register Orvane$'
xdotool type --delay 15 'Demo'
xdotool key Tab
xdotool type --delay 15 'Subscriber'
xdotool key Tab
xdotool type --delay 15 'demo@orvane.test'
xdotool key Tab
xdotool type --delay 15 'orvane-demo'
xdotool key Return
wait_until 30 "the main window" window_shown "$main_title"
wait_until 10 "the account window closing" window_gone '^Register Orvane$'
settings="$HOME/.config/Maravel LLC/Orvane.conf"
wait_until 10 "the account in the settings" grep -q 'demo@orvane.test' "$settings"
if grep -q 'orvane-demo' "$settings"; then
    fail "The password was written to $settings"
fi

# The main window's layout is fixed at its first start: the recent tree's rows are 18 pixels
# high, the first centred at y=186, one row for each line of the recent catalogue.
row_y() {
    echo $((186 + 18 * ($1 - 1)))
}
# The first working day the catalogue lists with at least two reports (today may have one).
day_with_reports() {
    awk 'NR > 1 && $0 !~ /^[0-9\/]+W/ && gsub(/\|\|/, "&") >= 3 { print NR; exit }' \
        "$app/TreeViewLast7Days.txt"
}

step "both trees are filled from the service"
wait_until 60 "the recent catalogue downloaded" served GET '/monitor/TreeViewLast7Days.txt'
wait_until 30 "the archive downloaded" served GET '/monitor/TreeViewArchive.txt'
day_listed() {
    [ -n "$(day_with_reports)" ]
}
wait_until 30 "a day with reports in $app/TreeViewLast7Days.txt" day_listed
day_row=$(day_with_reports)
wait_until 30 "rows in the recent tree" \
    painted_in_window "$main_title" 30 "$(($(row_y "$day_row") - 6))" 200 12
wait_until 30 "rows in the archive tree" painted_in_window "$main_title" 30 358 200 12
# The tray host holds each icon as a window of its own.
tray_icon_shown() {
    xwininfo -children -name panel | grep -Eq '^ +0x'
}
wait_until 10 "the icon in the tray" tray_icon_shown

step "a recent report opens as a page"
focus "$main_title"
# The expander of that day, then its first report.
click "$main_title" 20 "$(row_y "$day_row")"
# Unfolded, the row below the day holds an indented report where a day's folder icon was.
day_folder_gone() {
    ! painted_in_window "$main_title" 36 "$(($(row_y $((day_row + 1))) - 6))" 12 12
}
wait_until 10 "the day's reports unfolded" day_folder_gone
click "$main_title" 160 "$(row_y $((day_row + 1)))"
wait_until 60 "the report page served" \
    served GET '/reports/[0-9]{4}/[A-Za-z]{3}/Monitor[0-9]+/[a-z]+\.asp'
wait_until 60 "the token component registered" test -s "$HOME/.config/Maravel LLC/Components.conf"

step "Options switches to PDF mode"
focus "$main_title"
xdotool key ctrl+o
wait_until 20 "the window \"Orvane Options\"" window_shown '^Orvane Options$'
# "View articles as PDF", then OK.
click '^Orvane Options$' 29 144
click '^Orvane Options$' 450 460
wait_until 10 "the options window closing" window_gone '^Orvane Options$'

step "a report opens as a PDF saved to the download folder"
click "$main_title" 160 "$(row_y $((day_row + 2)))"
wait_until 60 "the access check" served GET '/monitor/DB_PDFcheckaccess\.asp' '200|302'
wait_until 60 "the PDF served" served GET '/reports/.*\.PDF'
pdf_saved() {
    local file
    for file in "$app"/downloads/*.PDF; do
        [ -s "$file" ] && [ "$(head -c 5 "$file")" = "%PDF-" ] && return 0
    done
    return 1
}
wait_until 60 "a PDF in $app/downloads" pdf_saved

step "a report published on the service brings the popup and its node"
publication=$(admin_post /admin/publish-report) || fail "The service refused to publish a report"
date=$(json_field date <<<"$publication")
file=$(json_field fileName <<<"$publication")
new_node() {
    grep -E "^${date//-//}W?\|\|.*${file//./\\.}" "$app/TreeViewLast7Days.txt"
}
# The popup rises into the screen, growing as it comes, and then rests there for some seconds:
# on the screen and no longer moving between two looks.
popup_last_seen=
popup_resting() {
    local X Y WIDTH HEIGHT SCREEN WINDOW seen
    eval "$(xdotool getwindowgeometry --shell "$(window '^Orvane PopUp$')")"
    seen="$X $Y $WIDTH $HEIGHT"
    [ "$seen" = "$popup_last_seen" ] && [ "$HEIGHT" -gt 10 ] && [ "$Y" -ge 0 ] &&
        [ $((Y + HEIGHT)) -le "$screen_height" ] && return 0
    popup_last_seen=$seen
    return 1
}
# The periodic check comes within two ticks of the program's 30-second timer and a minute's delay.
wait_until 150 "the window \"Orvane PopUp\"" window_shown '^Orvane PopUp$'
wait_until 20 "the popup resting on the screen" popup_resting
import -window root "$out/popup.png"
wait_until 10 "the new node for $date $file" new_node

step "a second start says that Orvane is already running, and prints nothing"
"$bin/orvane" --service-url "$url" --app-folder "$app" >"$out/second-start.log" 2>&1 &
second=$!
pids+=("$second")
wait_until 30 "the window \"Warning\"" window_shown '^Warning$'
focus '^Warning$'
xdotool key Return
second_ended() {
    ! kill -0 "$second" 2>/dev/null
}
wait_until 10 "the second start ending" second_ended
wait "$second" || fail "The second start ended with status $?"
[ ! -s "$out/second-start.log" ] || fail "The second start printed: $(cat "$out/second-start.log")"

step "a newer version published: the question, the download, the install, the end"
version=$(admin_post /admin/publish-version) || fail "The service refused to publish a version"
sha256=$(json_field sha256 <<<"$version")
focus "$main_title"
# Tools > Check Free Software Upgrades: the second entry of the menu.
click "$main_title" 102 8
xdotool key Down Down Return
wait_until 20 "the window \"Search: Orvane Updates\"" window_shown '^Search: Orvane Updates$'
wait_until 10 "the text of \"Search: Orvane Updates\"" reads 'Search: Orvane Updates' \
    $'Orvane will now check the Maravel Network for updates.\nYou will be notified if an update is located.'
focus '^Search: Orvane Updates$'
xdotool key Return
wait_until 60 "the window \"New Software Alert!\"" window_shown '^New Software Alert!$'
wait_until 10 "the question of \"New Software Alert!\"" reads 'New Software Alert!' \
    $'A newer version of the Orvane Market Alert Software has been detected.\nWould you like to Download/Upgrade it now?'
focus '^New Software Alert!$'
# Yes is the default answer.
xdotool key Return
wait_until 60 "the installer downloaded" served GET '/download/[^"]+'
wait_until 60 "the window \"Download Complete\"" window_shown '^Download Complete$'
wait_until 10 "the text of \"Download Complete\"" reads 'Download Complete' \
    'Download complete. Orvane will now close so your Upgrade may continue.'
wait_until 10 "\"Download Completed\" in the download window" reads 'Software Update' \
    'Download Completed'
focus '^Download Complete$'
ending=1
xdotool key Return
installer_ran() {
    compgen -G "$app/Updates/*.ran"
}
wait_until 120 "the installer started from $app/Updates" installer_ran
marker=$(compgen -G "$app/Updates/*.ran" | head -n 1)
installer=${marker%.ran}
[ "$(sha256sum "$installer" | cut -d' ' -f1)" = "$sha256" ] ||
    fail "The installer that ran is not the one the service published"
wait_until 60 "the program ending" program_ended
wait "$orvane" || fail "The program ended with status $?"

step "done"
echo "The journey passed in ${SECONDS}s."
