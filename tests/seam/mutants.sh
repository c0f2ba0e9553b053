# Sourced by the scripts of the seam's mutants (check-mutants, build-mutants,
# catch-mutant, try-mutants), run from the top of the sources. A mutant,
# tests/seam/mutants/NAME.patch, breaks one rule of one backend, or of the
# loop vcl/shared keeps for the null and the page's backends; its name begins
# with what it breaks (null-, qt-, win32-, web-, shared-) and its first line
# names the test of the seam's suite that must then fail.

# What a mutant's name may begin with.
mutant_kinds=(null qt win32 web shared)

# The mutants that the platform $1's seam_tests shows caught: its own, and
# for the null backend, the quickest to build, the shared loop's as well.
mutants_of() {
    local kind mutant
    for kind in "$1" $([ "$1" = null ] && echo shared); do
        for mutant in tests/seam/mutants/"$kind"-*.patch; do
            if [ -e "$mutant" ]; then
                echo "$mutant"
            fi
        done
    done
}

mutant_name() {
    basename "$1" .patch
}

# The test the mutant $1 must make fail, as gtest names it.
mutant_test() {
    head -n 1 "$1" | sed 's/^# *//'
}

# Patches the folder $2 with the mutant $1 as it was written: its lines may
# have moved, but not changed, and one applied already does not apply again.
# The arguments that follow are patch's (--dry-run). Says which file it
# patches, and where a part of the mutant does not fit.
patch_with() {
    local mutant=$1 folder=$2
    shift 2
    patch --forward --fuzz=0 -p1 -d "$folder" "$@" <"$mutant"
}

# Takes the mutant $1 out of the folder $2 again.
unpatch_with() {
    patch --reverse --silent -p1 -d "$2" <"$1"
}
