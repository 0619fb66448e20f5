# Sourced by the package tests. make_packages CPACK BUILD_DIR OUT: makes the build's Debian
# packages in OUT with cpack, its output in OUT/cpack.log.
make_packages() {
  "$1" --config "$2/CPackConfig.cmake" -B "$3" >"$3/cpack.log" 2>&1 || {
    cat "$3/cpack.log" >&2; echo "cpack failed" >&2; return 1; }
}
