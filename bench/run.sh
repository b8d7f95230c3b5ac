#!/bin/sh
# Runs the benchmarks of a build made with -DOPRAVITELNOST_BENCHMARKS=ON:
#   sh bench/run.sh BUILD_DIR
# 1. the page engine and the pages (Google Benchmark; the median and the
#    coefficient of variation of 5 repetitions of each);
# 2. the start-up: on a private X server (Xvfb :95, no window manager) the
#    program and a bare Qt Widgets window are started in turn, RUNS times each
#    (15 unless RUNS says otherwise), and timed from the spawn until their teal
#    first shows on the screen; the medians of both, of their peak resident
#    memory, and the ratios program / bare window are printed against the
#    goal: within 1.05 for time and 1.10 for memory; then the same under
#    openbox and kwin_x11 (START_UP_WINDOW_MANAGERS names others);
# 3. where the start-up time goes: the steps of both start-ups, each timed
#    (bench/startup_phases.cpp), median of PHASE_RUNS runs (5 unless said).
set -eu

if [ $# -ne 1 ]; then
  echo "usage: sh bench/run.sh BUILD_DIR" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
bench="$build/bench"
program="$build/opravitelnost"
runs="${RUNS:-15}"
phase_runs="${PHASE_RUNS:-5}"
for executable in "$bench/page_benchmarks" "$bench/page_gui_benchmarks" "$bench/bare_window" "$bench/first_paint" \
  "$bench/startup_phases" "$program"; do
  if [ ! -x "$executable" ]; then
    echo "run.sh: $executable is missing; build with -DOPRAVITELNOST_BENCHMARKS=ON first" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
finish() {
  if [ -n "${wm_pid:-}" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime"

# Median and CV rows only (the mean and standard deviation are left out).
google_benchmark() {
  "$@" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 2>&1 |
    grep -v -e '_mean ' -e '_stddev ' -e 'Library was built as DEBUG'
}

echo "== Page engine (median and CV of 5 repetitions) =="
google_benchmark "$bench/page_benchmarks"
echo
echo "== Pages, offscreen platform (median and CV of 5 repetitions) =="
# A screen large enough for every page at its designed place and size.
QT_QPA_PLATFORM="offscreen:configfile=$source_dir/tests/large_screen.json" LANG=cs_CZ.UTF-8 LC_ALL= LC_NUMERIC= google_benchmark "$bench/page_gui_benchmarks"
echo

echo "== Start-up: spawn until the teal first shows (Xvfb :95, $runs runs each) =="
display=95
if [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; then
  echo "run.sh: display :$display is taken (/tmp/.X$display-lock); end that server first" >&2
  exit 1
fi
Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! DISPLAY=":$display" "$bench/first_paint" --wait-display 10; then
  cat "$work/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=cs_CZ.UTF-8 LC_ALL= LC_NUMERIC=

# One start of `name`: appends its time, memory and processor time to
# $work/<desk>.name.ms, .kib and .cpu; only when a fourth argument says it counts.
start_once() {  # desk name executable [counted]
  line="$("$bench/first_paint" -- "$3" 2>"$work/stderr")" || {
    echo "run.sh: $3 did not show its window:" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  ms="$(echo "$line" | sed -n 's/.*first_paint_ms=\([0-9.]*\).*/\1/p')"
  kib="$(echo "$line" | sed -n 's/.*peak_rss_kib=\([0-9]*\).*/\1/p')"
  cpu="$(echo "$line" | sed -n 's/.*cpu_ms=\([0-9]*\).*/\1/p')"
  if [ -n "${4:-}" ]; then
    printf '  %-14s %8s ms %8s KiB %6s ms processor\n' "$2" "$ms" "$kib" "$cpu"
    echo "$ms" >>"$work/$1.$2.ms"
    echo "$kib" >>"$work/$1.$2.kib"
    echo "$cpu" >>"$work/$1.$2.cpu"
  fi
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Both programs started in turn on the display as it is now (`desk` names
# it), once each to warm up, then alternately `runs` times each, each round
# the other one first; then the medians and the ratios.
compare_startups() {  # desk
  start_once "$1" bare_window "$bench/bare_window"
  start_once "$1" opravitelnost "$program"
  round=1
  while [ "$round" -le "$runs" ]; do
    if [ $((round % 2)) -eq 1 ]; then
      start_once "$1" bare_window "$bench/bare_window" counted
      start_once "$1" opravitelnost "$program" counted
    else
      start_once "$1" opravitelnost "$program" counted
      start_once "$1" bare_window "$bench/bare_window" counted
    fi
    round=$((round + 1))
  done
  bare_ms="$(median "$work/$1.bare_window.ms")"
  program_ms="$(median "$work/$1.opravitelnost.ms")"
  bare_kib="$(median "$work/$1.bare_window.kib")"
  program_kib="$(median "$work/$1.opravitelnost.kib")"
  bare_cpu="$(median "$work/$1.bare_window.cpu")"
  program_cpu="$(median "$work/$1.opravitelnost.cpu")"
  echo
  printf '  median (%s)  %-14s %-14s ratio\n' "$1" "bare_window" "opravitelnost"
  awk -v b="$bare_ms" -v p="$program_ms" 'BEGIN { printf "  first paint    %-14s %-14s %.3f\n", b " ms", p " ms", p / b }'
  awk -v b="$bare_kib" -v p="$program_kib" 'BEGIN { printf "  peak memory    %-14s %-14s %.3f\n", b " KiB", p " KiB", p / b }'
  awk -v b="$bare_cpu" -v p="$program_cpu" 'BEGIN { printf "  processor      %-14s %-14s %.2f   (user + system of the whole run; less swayed by other load)\n", b " ms", p " ms", p / b }'
  awk -v bt="$bare_ms" -v pt="$program_ms" -v bm="$bare_kib" -v pm="$program_kib" 'BEGIN {
    t = pt / bt; m = pm / bm
    printf "  goal: within 1.05 for time and 1.10 for memory: time %s, memory %s\n",
      (t <= 1.05 ? "within" : "ABOVE"), (m <= 1.10 ? "within" : "ABOVE")
  }'
}

compare_startups "none"

# The same under the window managers students' desktops run (openbox and
# KDE's kwin_x11 unless START_UP_WINDOW_MANAGERS names others), each with
# its own defaults and, for kwin_x11, a session bus of its own.
wm_pid=""
for window_manager in ${START_UP_WINDOW_MANAGERS:-openbox kwin_x11}; do
  echo
  echo "== Start-up under $window_manager (Xvfb :$display, $runs runs each) =="
  case "$window_manager" in
    openbox) HOME="$work/home" openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    kwin_x11) HOME="$work/home" dbus-run-session -- kwin_x11 >"$work/wm.log" 2>&1 & ;;
    *) HOME="$work/home" "$window_manager" >"$work/wm.log" 2>&1 & ;;
  esac
  wm_pid=$!
  if ! "$bench/first_paint" --wait-window-manager 30; then
    cat "$work/wm.log" >&2
    exit 1
  fi
  sleep 2  # the window manager's own start-up work, done before the first run
  compare_startups "$window_manager"
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  wm_pid=""
  sleep 1
done

echo
echo "== Where the start-up time goes (ms, median of $phase_runs runs; see bench/startup_phases.cpp) =="
# The phase lines of each variant go to $work/<variant>.phases.
phase_once() {  # variant [argument]
  "$bench/first_paint" -- "$bench/startup_phases" ${2:-} >"$work/line" 2>"$work/stderr" || {
    echo "run.sh: startup_phases ${2:-} did not show its window:" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  grep '^phase ' "$work/stderr" | sed 's/^phase //' >>"$work/$1.phases"
  sed -n 's/.*first_paint_ms=\([0-9.]*\).*/first paint (seen by first_paint) \1/p' "$work/line" >>"$work/$1.phases"
}
round=1
while [ "$round" -le "$phase_runs" ]; do
  phase_once bare --bare
  phase_once program
  phase_once split --split
  phase_once all_first --all-pages-first
  round=$((round + 1))
done
# For each variant, every step's median over the runs, in the order the steps come.
phase_medians() {
  awk '{ ms = $NF; $NF = ""; sub(/ $/, ""); if (!($0 in seen)) { seen[$0] = 1; order[++n] = $0 } v[$0, ++c[$0]] = ms }
       END { for (i = 1; i <= n; i++) { s = order[i]; m = c[s]
               for (a = 1; a <= m; a++) x[a] = v[s, a]
               for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (x[b] < x[a]) { t = x[a]; x[a] = x[b]; x[b] = t }
               med = (m % 2) ? x[(m + 1) / 2] : (x[m / 2] + x[m / 2 + 1]) / 2
               printf "    %-36s %7.1f\n", s, med } }' "$1"
}
for variant in bare program split all_first; do
  case "$variant" in
    bare) echo "  bare window (startup_phases --bare):" ;;
    program) echo "  the program's steps (startup_phases):" ;;
    split) echo "  the same, first-time work split out (startup_phases --split):" ;;
    all_first) echo "  for comparison, the earlier order: all five pages before the first paint (startup_phases --all-pages-first):" ;;
  esac
  phase_medians "$work/$variant.phases"
done
