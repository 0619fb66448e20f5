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
# Nothing of the build tree or the demo service goes out with the program, and no private key:
# the only key is the token component's, which every user's program reads.
! grep -E 'orvane-demo-service|/tests?/|CMakeFiles|orvane-manual-page|\.pem$' <<<"$contents" \
  || fail "the package carries files that are not the program's"
[ "$(grep -E '\.key$' <<<"$contents")" = ./usr/lib/orvane/QV3.key ] \
  || fail "the package carries keys other than the component's"
dpkg-deb -x "${deb[0]}" "$out/root"
! grep -rlE -- "-----BEGIN [A-Z ]*PRIVATE KEY-----" "$out/root" || fail "the package carries a private key"

# What the program calls besides its libraries: xdg-open, and the font of the pages and PDFs.
[[ ", $depends," == *", xdg-utils,"* ]] || fail "Depends lacks xdg-utils: $depends"
[[ "$(dpkg-deb -f "${deb[0]}" Recommends)" == *fonts-dejavu-core* ]] \
  || fail "Recommends lacks fonts-dejavu-core"
# The component sits in the program's own folder, so no maintainer script runs ldconfig.
dpkg-deb -e "${deb[0]}" "$out/control"
! ls "$out/control" | grep -E '^(pre|post)(inst|rm)$' || fail "the package has maintainer scripts"
for path in ./usr/share/man/man1/orvane.1.gz ./usr/share/doc/orvane/copyright \
            ./usr/share/doc/orvane/changelog.gz; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
# The package build names the service address it carries.
grep -q "report service at " "$out/cpack.log" || fail "cpack does not name the service address"

# Debian's own checks: no errors and no warnings.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "${deb[0]}" || fail "lintian finds errors or warnings"
else
  echo "lintian is not installed (scripts/setup installs it): its checks were skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The Debian package is complete: Depends: $depends"
