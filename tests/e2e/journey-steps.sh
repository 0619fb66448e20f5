# The steps of a journey, for the journey scripts to source. A script sets `out`, `step_name`,
# `step_number`, `pids` and `failure_details` (where its logs are), defines `screenshot FILE`, and
# sets `orvane` to the program's process once it runs (and `ending` once its end is expected).

finish() {
    local status=$?
    if [ "$status" -ne 0 ]; then
        screenshot "$out/failed-step.png" || true
        echo "FAILED at step $step_number: $step_name (screenshot: $out/failed-step.png," \
            "$failure_details)" >&2
    fi
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    exit "$status"
}

step() {
    [ "$step_number" -gt 0 ] && { screenshot "$out/step-$step_number.png" || true; }
    step_number=$((step_number + 1))
    step_name=$1
    echo "step $step_number: $step_name"
}

fail() {
    echo "$*" >&2
    exit 1
}

program_ended() {
    ! kill -0 "$orvane" 2>/dev/null
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds, or fails the step.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Not seen within ${limit}s: $what"
        if [ -n "${orvane:-}" ] && [ -z "${ending:-}" ] && program_ended; then
            fail "The program ended while waiting for: $what"
        fi
        sleep 0.2
    done
}
