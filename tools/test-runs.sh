# Sourced by the test commands (tools/run-tests, tools/loaded-runs): what
# their runs share.
#
# Their stages (builds, test runs, the load they make on purpose), each a
# process group of its own, so that a stage ends whole, compilers and test
# programs with it, however the command ends: done, failed, or stopped by a
# signal. Job control gives each its group, in the command's own session:
# a session of its own (setsid) would be a scheduling group of its own as
# well where the kernel groups by session (autogroup), and take its equal
# share of the processor whatever its nice value, so that the builds meant
# for the lowest priority took half the machine from the tests.
set -m
stages=()

# Starts the command that follows as a stage in the background; its number,
# its group's, is then in $stage.
start_stage() {
    "$@" &
    stage=$!
    stages+=("$stage")
}

# Waits for the stage numbered $1, ends what is left of its group and
# returns the stage's status.
wait_stage() {
    local status=0 kept=() group
    wait "$1" || status=$?
    kill -- -"$1" 2>/dev/null || true
    for group in "${stages[@]}"; do
        [ "$group" = "$1" ] || kept+=("$group")
    done
    stages=("${kept[@]}")
    return "$status"
}

# Runs the command that follows as a stage and returns its status.
run_stage() {
    start_stage "$@"
    wait_stage "$stage"
}

end_stages() {
    local group
    for group in "${stages[@]}"; do
        kill -- -"$group" 2>/dev/null || true
    done
}
trap end_stages EXIT

# The random play's clicks and deals come from this seed, so that a run's
# outcome does not depend on chance; run by hand without it, the random play
# draws a seed and prints it.
export KUBRO_STRESS_SEED=${KUBRO_STRESS_SEED:-20261215}
