# Sourced by tools/test.sh and tools/sanitize.sh: runs a step and says what it took, the wall time
# and the CPU time of its processes (user + sys, as the shell counts its finished children), so
# that a run's log shows where its time went.
# Usage: steptime <label> <command...>     (returns the command's exit status)

# The CPU seconds of this shell's finished children into _steptime_user and _steptime_sys. Called
# in this shell, never in a command substitution: a subshell's children are not these.
_steptime_cpu() {
    local file
    file=$(mktemp)
    # Its second line: the children's "1m2.345s 0m6.789s".
    times >"$file"
    read -r _steptime_user _steptime_sys < <(awk 'NR == 2 {
        for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); t[i] = p[1] * 60 + p[2] }
        printf "%.0f %.0f\n", t[1], t[2] }' "$file")
    rm -f "$file"
}

steptime() {
    local label=$1 status=0 start user sys
    shift
    start=$SECONDS
    _steptime_cpu
    user=$_steptime_user
    sys=$_steptime_sys
    "$@" || status=$?
    _steptime_cpu
    user=$((_steptime_user - user))
    sys=$((_steptime_sys - sys))
    echo "time: $label: $((SECONDS - start)) s wall, $((user + sys)) CPU-s (user $user, sys $sys)"
    return "$status"
}
