#!/usr/bin/env bash
# Measures the application in a real window of 1920x1080, on a display of its own. docs/performance.md explains the
# figures. It needs a release build, with the content, and the packages of test.sh.
#
#   scripts/measure.sh [start] [still] [memory]      all three if none is named
set -euo pipefail
export LC_ALL=C

bin=$(cd "$(dirname "$0")/.." && pwd)/build/release/bin
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
options=(--size 1920x1080 --storage "$scratch/storage")

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -fbdir "$scratch" -noreset 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display"
export DISPLAY=:$number XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null

# The display's pixels lie at the end of its file, and are black where there is no window.
pixel=$(($(stat -c %s "$scratch/Xvfb_screen0") - 4 * (1920 * 100 + 960)))
screen_is_black() {
    (($(od -An -tu4 -j "$pixel" -N4 "$scratch/Xvfb_screen0") % (1 << 24) == 0))
}

stop() {
    kill "$1"
    wait "$1" || true
    until screen_is_black; do sleep 0.01; done
}

# median_start COMMAND...: milliseconds until its pixels are on the display.
median_start() {
    for _ in {1..21}; do
        local began=${EPOCHREALTIME/./}
        "$@" &
        while screen_is_black; do kill -0 $!; done
        echo $(((${EPOCHREALTIME/./} - began) / 1000))
        stop $!
    done | sort -n | sed -n 11p
}

start() {
    local empty without_gl splash
    empty=$(median_start "$bin/empty-window")
    without_gl=$(QT_XCB_GL_INTEGRATION=none median_start "$bin/empty-window")
    splash=$(median_start "$bin/zunto" "${options[@]}")
    echo "{\"empty_window_ms\":$empty,\"empty_window_without_gl_ms\":$without_gl,\"splash_ms\":$splash}"
}

# processor_times PID: the nanoseconds of the main thread, and of all others.
processor_times() {
    awk -v main="/task/$1/" '{ time[index(FILENAME, main) > 0] += $1 } END { printf "%.0f %.0f\n", time[1], time[0] }' \
        /proc/"$1"/task/*/schedstat
}

# watch PID SCREEN
watch() {
    local seconds=10 main others main_after others_after
    sleep 3
    read -r main others < <(processor_times "$1")
    sleep $seconds
    read -r main_after others_after < <(processor_times "$1")
    awk -v screen="$2" -v main=$((main_after - main)) -v others=$((others_after - others)) -v span=$seconds '
        /^VmHWM/ { printf "{\"screen\":\"%s\",\"cpu_percent\":%.2f,\"sound_threads_cpu_percent\":%.2f,", screen,
                          main / span / 1e7, others / span / 1e7
                   printf "\"peak_resident_mib\":%.1f}\n", $2 / 1024 }' /proc/"$1"/status
}

still() {
    "$bin/zunto" "${options[@]}" &
    local program=$!
    watch $program title
    xdotool mousemove 960 540 click 1
    watch $program grades
    xdotool mousemove 960 640 click 1
    watch $program catalog
    stop $program
}

memory() {
    "$bin/zunto-footprint" "${options[@]}"
}

(($#)) || set -- start still memory
for figure; do
    case $figure in
    start | still | memory) $figure ;;
    *) echo "usage: $0 [start] [still] [memory]" >&2 && exit 2 ;;
    esac
done
