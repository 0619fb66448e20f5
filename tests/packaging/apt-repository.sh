#!/usr/bin/env bash
# Usage: apt-repository.sh CPACK BUILD_DIR SERVICE SIGNING_KEY KEYRING
# apt against the demo service's repository of the build's packages and a newer one (the same
# files under the next version number), through the apt source of orvane-apt-source with its
# address and keyring made local: SIGNING_KEY signs the repository, KEYRING holds its public
# half. apt runs with a configuration of its own in a scratch folder; nothing of the system's
# apt setup is read or changed.
set -euo pipefail
cpack=$1
build=$(realpath "$2")
service=$(realpath "$3")
signing_key=$(realpath "$4")
keyring=$(realpath "$5")

work=$(mktemp -d)
services=()
gpg_home=""
cleanup() {
  for pid in "${services[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  [ -z "$gpg_home" ] || { GNUPGHOME=$gpg_home gpgconf --kill all; rm -rf "$gpg_home"; }
  rm -rf "$work"
}
trap cleanup EXIT
unset http_proxy HTTP_PROXY

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

source "$(dirname "$0")/make-packages.sh"
mkdir "$work/packages" "$work/repository"
make_packages "$cpack" "$build" "$work/packages"
cp "$work"/packages/*.deb "$work/repository/"
current_deb=("$work"/repository/orvane_*.deb)
source_deb=("$work"/repository/orvane-apt-source_*.deb)
current=$(dpkg-deb -f "${current_deb[0]}" Version)
next=${current%.*}.$((${current##*.} + 1))
dpkg-deb --raw-extract "${current_deb[0]}" "$work/next"
sed -i "s/^Version: .*/Version: $next/" "$work/next/DEBIAN/control"
next_deb=$work/repository/orvane_${next}_$(dpkg-deb -f "${current_deb[0]}" Architecture).deb
dpkg-deb --root-owner-group --build "$work/next" "$next_deb" >/dev/null
dpkg-deb -x "${source_deb[0]}" "$work/apt-source"

# start_service NAME KEY: a demo service serving the repository signed with KEY; sets $url.
start_service() {
  local out=$work/$1.out
  : >"$out"
  "$service" --port 0 --state "$work/$1-state" --token-key-file "$build/bin/QV3.key" \
    --apt-repository "$work/repository" --apt-signing-key "$2" >"$out" 2>&1 &
  services+=($!)
  for _ in $(seq 1 100); do
    url=$(sed -n 's/^Listening on //p' "$out")
    [ -n "$url" ] && return 0
    kill -0 "${services[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$out" >&2
  echo "the demo service did not start" >&2
  exit 1
}

# A fresh apt configuration for the service at $url: the package's source file with the
# service's address and the trusted keyring put in, its own state, cache and empty dpkg status.
# apt_run ARGS... runs apt-get (or apt-cache as APT_COMMAND) in it; $apt_log holds its output.
fresh_apt() {
  apt_dir=$(mktemp -d "$work/apt.XXXXXX")
  mkdir -p "$apt_dir/etc/sources.list.d" "$apt_dir/etc/preferences.d" \
           "$apt_dir/etc/apt.conf.d" "$apt_dir/etc/trusted.gpg.d" \
           "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  touch "$apt_dir/state/status"
  sed -e "s|^URIs: .*|URIs: $url/apt/|" -e "s|^Signed-By: .*|Signed-By: $keyring|" \
    "$work/apt-source/etc/apt/sources.list.d/orvane.sources" \
    >"$apt_dir/etc/sources.list.d/orvane.sources"
  cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc "$apt_dir/etc/";
Dir::Etc::SourceParts "$apt_dir/etc/sources.list.d/";
Dir::State "$apt_dir/state/";
Dir::State::status "$apt_dir/state/status";
Dir::Cache "$apt_dir/cache/";
Acquire::Languages "none";
CONF
  # apt run as root hands its downloads to the _apt user, who cannot enter the scratch folder.
  [ "$(id -u)" -ne 0 ] || echo 'APT::Sandbox::User "root";' >>"$apt_dir/apt.conf"
}
apt_run() {
  local command=${APT_COMMAND:-apt-get}
  apt_log=$apt_dir/$command.log
  (cd "$apt_dir/download" && APT_CONFIG=$apt_dir/apt.conf "$command" "$@") >"$apt_log" 2>&1
}

start_service publisher "$signing_key"
publisher=$url

# The signed repository: the index is taken, the newer package is the candidate, and it arrives
# whole.
fresh_apt
if apt_run update; then
  ! grep -E '^(W|E):' "$apt_log" || fail "apt-get update warned: $(cat "$apt_log")"
  APT_COMMAND=apt-cache apt_run policy orvane || true
  candidate=$(sed -n 's/^ *Candidate: //p' "$apt_log")
  [ "$candidate" = "$next" ] || fail "the candidate is '$candidate', not $next: $(cat "$apt_log")"
  if apt_run download orvane; then
    cmp -s "$apt_dir/download/$(basename "$next_deb")" "$next_deb" \
      || fail "apt-get download did not fetch $(basename "$next_deb") whole"
  else
    fail "apt-get download failed: $(cat "$apt_log")"
  fi
else
  fail "apt-get update refused the signed repository: $(cat "$apt_log")"
fi

# refused CASE REASON: apt-get update fails, saying why (REASON, a pattern), and apt knows no
# orvane.
refused() {
  fresh_apt
  if apt_run update; then
    fail "$1: apt-get update succeeded: $(cat "$apt_log")"
  elif ! grep -qE "$2" "$apt_log"; then
    fail "$1: apt-get update failed for another reason: $(cat "$apt_log")"
  elif APT_COMMAND=apt-cache apt_run show orvane; then
    fail "$1: apt took the index: $(cat "$apt_log")"
  fi
}
admin() {
  curl -sf -X POST -H 'X-Orvane-Admin: 1' "$publisher/admin/fault?path=$1&mode=$2" >/dev/null \
    || fail "the service did not take the fault $2 on $1"
}

# One byte of the index changed (its length kept), or of the signed release; apt asks for
# both under "./".
admin /apt/./Packages tamper
refused "a changed Packages" "Hash Sum mismatch"
admin /apt/./Packages off
admin /apt/./InRelease tamper
refused "a changed InRelease" "is not signed"
admin /apt/./InRelease off

# A changed package is not taken either.
admin "/apt/$(basename "$next_deb")" tamper
fresh_apt
if ! apt_run update; then
  fail "apt-get update failed: $(cat "$apt_log")"
elif apt_run download orvane; then
  fail "apt-get download took a changed package"
elif ! grep -q "Hash Sum mismatch" "$apt_log"; then
  fail "apt-get download failed for another reason: $(cat "$apt_log")"
fi
admin "/apt/$(basename "$next_deb")" off

# The same repository signed by a key that the keyring does not hold.
gpg_home=$(mktemp -d /tmp/orvane-gpg.XXXXXX)
GNUPGHOME=$gpg_home gpg --batch --quiet --pinentry-mode loopback --passphrase '' \
  --quick-generate-key "Another archive" ed25519 sign never
GNUPGHOME=$gpg_home gpg --batch --quiet --pinentry-mode loopback --passphrase '' --armor \
  --output "$work/foreign.asc" --export-secret-keys
start_service foreign "$work/foreign.asc"
refused "an InRelease signed by another key" "NO_PUBKEY"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "apt takes the signed repository, finds $next and fetches it whole; it refuses a changed" \
     "Packages, InRelease or package and a repository signed by another key."
