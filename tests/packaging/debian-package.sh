#!/usr/bin/env bash
# Usage: debian-package.sh CPACK BUILD_DIR ARCHIVE_KEYRING SERVICE_URL
# Builds the build's packages, orvane and orvane-apt-source, into a scratch folder and checks
# what apt will install. ARCHIVE_KEYRING is the keyring the build means the apt source to trust.
set -euo pipefail
cpack=$1
build=$2
keyring=$3
service_url=$4

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/make-packages.sh"
make_packages "$cpack" "$build" "$out"
deb=("$out"/orvane_*.deb)
[ -f "${deb[0]}" ] || { echo "no orvane_*.deb made" >&2; exit 1; }
source_deb=("$out"/orvane-apt-source_*_all.deb)
[ -f "${source_deb[0]}" ] || { echo "no orvane-apt-source_*_all.deb made" >&2; exit 1; }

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
dpkg-deb -x "${source_deb[0]}" "$out/root"
! grep -rlE -- "-----BEGIN [A-Z ]*PRIVATE KEY( BLOCK)?-----" "$out/root" \
  || fail "a package carries a private key"

# What the program calls besides its libraries: xdg-open, the Wayland platform plugin, and the
# font of the pages and PDFs.
for package in xdg-utils qt6-wayland; do
  [[ ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
[[ "$(dpkg-deb -f "${deb[0]}" Recommends)" == *fonts-dejavu-core* ]] \
  || fail "Recommends lacks fonts-dejavu-core"
# The component sits in the program's own folder, so no maintainer script runs ldconfig; the
# apt source's package is plain files too.
for package in "${deb[0]}" "${source_deb[0]}"; do
  rm -rf "$out/control"
  dpkg-deb -e "$package" "$out/control"
  ! ls "$out/control" | grep -E '^(pre|post)(inst|rm)$|^config$' \
    || fail "$(basename "$package") has maintainer scripts"
done

# The apt source: its own package, which the program depends on, architecture-independent, the
# source file a conffile naming the publisher's repository on the service and a keyring the
# package brings, which holds the build's public keys and nothing secret.
[[ ", $depends," == *", orvane-apt-source,"* ]] || fail "Depends lacks orvane-apt-source: $depends"
[ "$(dpkg-deb -f "${source_deb[0]}" Package)" = orvane-apt-source ] \
  || fail "the apt source's package is not named orvane-apt-source"
[ "$(dpkg-deb -f "${source_deb[0]}" Architecture)" = all ] \
  || fail "orvane-apt-source is not architecture-independent"
[ "$(dpkg-deb -f "${source_deb[0]}" Version)" = "$(dpkg-deb -f "${deb[0]}" Version)" ] \
  || fail "the two packages carry different versions"
source_contents=$(dpkg-deb -c "${source_deb[0]}" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$(printf '%s\n' ./etc/apt/sources.list.d/orvane.sources \
  ./usr/share/doc/orvane-apt-source/changelog.gz ./usr/share/doc/orvane-apt-source/copyright \
  ./usr/share/keyrings/orvane-archive-keyring.gpg | sort)
[ "$source_contents" = "$expected" ] || fail "orvane-apt-source holds: $source_contents"
rm -rf "$out/control"
dpkg-deb -e "${source_deb[0]}" "$out/control"
[ "$(cat "$out/control/conffiles" 2>/dev/null)" = /etc/apt/sources.list.d/orvane.sources ] \
  || fail "the apt source is not the package's one conffile"
field() { sed -n "s/^$1: *//p" "$out/root/etc/apt/sources.list.d/orvane.sources"; }
[ "$(field Types)" = deb ] || fail "the apt source's Types is not deb"
[ "$(field URIs)" = "${service_url%/}/apt/" ] \
  || fail "the apt source names $(field URIs), not the repository on ${service_url%/}"
[ "$(field Suites)" = ./ ] || fail "the apt source's Suites is not the flat repository ./"
signed_by=$(field Signed-By)
[ "$signed_by" = /usr/share/keyrings/orvane-archive-keyring.gpg ] \
  || fail "the apt source's Signed-By is '$signed_by'"
if [ -f "$out/root$signed_by" ]; then
  cmp -s "$out/root$signed_by" "$keyring" || fail "$signed_by is not the build's archive keyring"
  gpg_home=$(mktemp -d /tmp/orvane-gpg.XXXXXX)
  keys=$(GNUPGHOME=$gpg_home gpg --batch --with-colons --show-keys "$out/root$signed_by" 2>/dev/null) \
    || fail "$signed_by is no OpenPGP keyring"
  GNUPGHOME=$gpg_home gpgconf --kill all
  rm -rf "$gpg_home"
  grep -q '^pub:' <<<"$keys" || fail "$signed_by holds no public key"
  ! grep -q '^sec:' <<<"$keys" || fail "$signed_by holds a secret key"
else
  fail "the keyring that the apt source names is not in orvane-apt-source"
fi
for path in ./usr/share/man/man1/orvane.1.gz ./usr/share/doc/orvane/copyright \
            ./usr/share/doc/orvane/changelog.gz; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
done
# The package build names the service address it carries.
grep -q "report service at " "$out/cpack.log" || fail "cpack does not name the service address"

# Debian's own checks: no errors and no warnings.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "${deb[0]}" "${source_deb[0]}" \
    || fail "lintian finds errors or warnings"
else
  echo "lintian is not installed (scripts/setup installs it): its checks were skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The Debian packages are complete: orvane Depends: $depends"
