# Shared by the end-to-end test and the whole-process benchmark (sourced):
# a private Xvfb server and the small waits both need.
#   xvfb_start <work dir>   starts the server, exports DISPLAY and XAUTHORITY, sets xvfb_pid
#   stop_process <pid>      ends a process we started, harder if it will not go
#   wait_until <s> <cmd..>  polls the command every 50 ms until it succeeds or s seconds pass
#                           (or wait_deadline_ms, when the caller sets one, is reached)
#   now_ms                  milliseconds on the wall clock

now_ms() { date +%s%3N; }

wait_until() {
    local deadline=$(($(now_ms) + $1 * 1000))
    if [ -n "${wait_deadline_ms:-}" ] && [ "$wait_deadline_ms" -lt "$deadline" ]; then
        deadline=$wait_deadline_ms
    fi
    shift
    until "$@"; do
        [ "$(now_ms)" -gt "$deadline" ] && return 1
        sleep 0.05
    done
}

stop_process() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null
}

# The server picks a free display number itself (-displayfd) and admits only
# clients holding our cookie. The server reads every cookie in its file, so
# the one stored for :0 works on whichever number it picks; clients look up
# theirs by number, added once the number is known.
xvfb_start() {
    local work=$1 cookie
    cookie=$(mcookie)
    XAUTHORITY="$work/xauthority"
    xauth -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
    # -noreset: a server whose last client leaves resets itself, and a client
    # arriving meanwhile is turned away; the check below and the program's own
    # display check each connect and leave just before the program connects.
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 1280x1024x24 \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    if ! wait_until 10 test -s "$work/display"; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
    xauth -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null
    export DISPLAY XAUTHORITY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # On a busy machine the number can come before the server takes clients.
    server_answers() { xdo getdisplaygeometry >/dev/null 2>&1; }
    if ! wait_until 10 server_answers; then
        echo "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
}

# X clients that could block are given at most 5 s.
xdo() { timeout 5 xdotool "$@"; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# visible_windows <pid> [title regex]: the visible windows of a process.
visible_windows() {
    if [ $# -ge 2 ]; then
        xdo search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null
    else
        xdo search --onlyvisible --pid "$1" 2>/dev/null
    fi
}

# exit_by_file_menu <pid>: File > Exit by its access keys, typed into the
# window that has the keyboard; the menu opens as a window of its own before
# X is pressed.
exit_by_file_menu() {
    local pid=$1
    xdo key --clearmodifiers alt+f
    menu_open() { [ "$(visible_windows "$pid" | wc -l)" -gt 1 ]; }
    wait_until 5 menu_open || return 1
    xdo key x
}
