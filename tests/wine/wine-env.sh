# Sourced by the Wine scripts of the tests: the Wine settings of a test run
# whose files are in the folder $1, and the prefix made on first use.
session=$1
export WINEPREFIX=$session/prefix
set -a
source "$(dirname "${BASH_SOURCE[0]}")/wine.env"
set +a

# The display of the run's own X server while it is up; never the user's.
use_session_display() {
    unset DISPLAY
    local pid
    if pid=$(cat "$session/x_session.pid" 2>/dev/null) && kill -0 "$pid" 2>/dev/null; then
        DISPLAY=$(cat "$session/display")
        export DISPLAY
    fi
}

# A prefix of the run's own, made with a plain wineboot the first time.
ensure_prefix() {
    [ -f "$session/prefix.ready" ] && return 0
    mkdir -p "$session"
    (
        flock 9
        if [ ! -f "$session/prefix.ready" ]; then
            rm -rf "$WINEPREFIX"
            wineboot </dev/null >"$session/wineboot.log" 2>&1
            touch "$session/prefix.ready"
        fi
    ) 9>"$session/prefix.lock"
}
