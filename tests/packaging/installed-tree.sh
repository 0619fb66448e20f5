#!/usr/bin/env bash
# Usage: installed-tree.sh CMAKE BUILD_DIR
# Installs the build into a scratch root under /usr and checks what a desktop needs of it.
set -euo pipefail
cmake=$1
build=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$root.log" 2>&1 || {
  cat "$root.log" >&2; rm -f "$root.log"; echo "cmake --install failed" >&2; exit 1; }
rm -f "$root.log"
usr=$root/usr

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
need() { [ -e "$usr/$1" ] || fail "$1 is not installed"; }

# The command on the path reaches the program, whose component and tools lie beside it.
[ -L "$usr/bin/orvane" ] || fail "bin/orvane is not a link to the program"
[ "$(readlink -f "$usr/bin/orvane")" = "$(readlink -f "$usr/lib/orvane/orvane")" ] \
  || fail "bin/orvane does not lead to lib/orvane/orvane"
[ -x "$usr/lib/orvane/orvane" ] || fail "lib/orvane/orvane is not executable"
[ -x "$usr/lib/orvane/qv3-register" ] || fail "lib/orvane/qv3-register is not executable"
need lib/orvane/QV3.so
[ "$(stat -c %a "$usr/lib/orvane/QV3.key")" = 644 ] || fail "every user must read QV3.key"

# The pages and the sound each user's application folder is filled from.
for file in local/online.html local/offline.html local/help.html local/style.css \
            sound/Notify.wav; do
  need "share/orvane/$file"
done

desktop=("$usr"/share/applications/*.desktop)
[ ${#desktop[@]} -eq 1 ] && [ -f "${desktop[0]}" ] || fail "one menu entry expected"
id=$(basename "${desktop[0]}" .desktop)
desktop-file-validate "${desktop[0]}" || fail "the menu entry does not validate"
grep -qx "Exec=orvane" "${desktop[0]}" || fail "the menu entry does not start orvane"
grep -qx "Icon=$id" "${desktop[0]}" || fail "the menu entry's icon is not named $id"
need "share/icons/hicolor/scalable/apps/$id.svg"

metainfo=$usr/share/metainfo/$id.metainfo.xml
need "share/metainfo/$id.metainfo.xml"
validation=$(appstreamcli validate --no-net "$metainfo" 2>&1) \
  || fail "the software-centre entry does not validate: $validation"
! grep -q unknown-tag <<<"$validation" || fail "the software-centre entry has unknown tags: $validation"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the software-centre entry does not launch $id.desktop"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "no default screenshot"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The installed tree is complete and valid."
