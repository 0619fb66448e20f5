# Sourced by the benchmark scripts: a scratch folder in $work and the processes started into
# $pids, both taken away when the script ends, however it ends.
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
