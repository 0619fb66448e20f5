#!/usr/bin/env bash
# Usage: debian-package.sh CPACK BUILD_DIR
# Builds the .deb of the build into a scratch folder and checks what apt will install.
set -euo pipefail
cpack=$1
build=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2; echo "cpack failed" >&2; exit 1; }
deb=("$out"/orvane_*.deb)
[ -f "${deb[0]}" ] || { echo "no orvane_*.deb made" >&2; exit 1; }

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

[ "$(dpkg-deb -f "${deb[0]}" Package)" = orvane ] || fail "the package is not named orvane"
depends=$(dpkg-deb -f "${deb[0]}" Depends)
# The libraries the program links, found by dpkg-shlibdeps, and the web engine's helper process
# that comes with them.
for package in libqt6webenginewidgets6 libqt6webenginecore6-bin libqt6keychain1 libqt6svg6 \
               libqt6multimedia6 libssl3; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] \
    || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "${deb[0]}" | awk '{print $6}')
for path in ./usr/bin/orvane ./usr/lib/orvane/orvane ./usr/lib/orvane/QV3.so \
            ./usr/share/orvane/sound/Notify.wav ./usr/share/orvane/local/online.html; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
# Nothing of the build tree or the demo service goes out with the program.
! grep -E 'orvane-demo-service|/tests?/|CMakeFiles' <<<"$contents" \
  || fail "the package carries files that are not the program's"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The Debian package is complete: Depends: $depends"
