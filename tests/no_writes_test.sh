#!/bin/sh
# The program writes nothing of its own and opens no network connection.
# Two traced sessions: the real program on a virtual X display (start-up,
# pages created, main page shown and painted, then closed by its window's
# close request, and the program's exit status), and the page tests'
# scripted keyboard session (an exercise opened, checked wrong, corrected,
# solved).
# Allowed: the X display connection, the D-Bus session and accessibility
# buses, glibc's name-service cache socket (the user's name, looked up by
# Qt), /dev/null, and the runtime folder Qt makes when XDG_RUNTIME_DIR is
# unset. The traced sessions have no D-Bus session bus, as a desktop would
# give one: DBUS_SESSION_BUS_ADDRESS=disabled: keeps libdbus from starting a
# bus daemon of its own through X11 (dbus-launch), whose files are not ours.
# Run on a display of its own: sh tests/on_xvfb.sh sh no_writes_test.sh
#   PROGRAM PAGE_TESTS CLOSE_PAGE
set -eu
program="$1"
page_tests="$2"
close_page="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -n "${DISPLAY:-}" ] || { echo "no X display: run under tests/on_xvfb.sh"; exit 1; }

calls="openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,link,symlink,truncate,socket,connect,bind"
# The whole session, to its end: the main page closed as its frame's close
# button closes it, and the program's own exit status.
env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=cs_CZ.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY="$DISPLAY" \
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace="$calls" -o "$work/program.log" "$program" \
  >"$work/program.out" 2>&1 &
traced=$!
closed=0
"$close_page" Form1 || closed=$?
# The program's id leads every line of the trace. Without a main page it is
# ended at once; closed, it must end within 30 s, or it is ended and fails
# (the sleep's output goes nowhere, so that it holds no pipe of the test's).
program_id() { awk 'NR == 1 { print $1; exit }' "$work/program.log"; }
if [ "$closed" -ne 0 ]; then
  kill -KILL "$(program_id)" 2>/dev/null || true
else
  ( sleep 30 >/dev/null 2>&1; echo "the program did not end within 30 s of its close"; kill -KILL "$(program_id)" 2>/dev/null ) &
  watchdog=$!
fi
ended=0
wait "$traced" || ended=$?
[ -z "${watchdog:-}" ] || kill "$watchdog" 2>/dev/null || true
if [ "$closed" -ne 0 ] || [ "$ended" -ne 0 ]; then
  echo "the traced program did not show its main page and end with status 0 once it was closed (status $ended):"
  cat "$work/program.out"
  exit 1
fi

env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=cs_CZ.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  strace -f -qq -e trace="$calls" -o "$work/session.log" "$page_tests" \
  --gtest_filter='Accessibility.AnExerciseIsSolvedByKeysAloneAndTheOutcomeComesToTheFocus' >/dev/null 2>&1

status=0
for log in "$work/program.log" "$work/session.log"; do
  # Any socket but a local one.
  if grep -E '(^| )socket\(' "$log" | grep -v 'AF_UNIX' | grep .; then
    echo "a network socket was opened"; status=1
  fi
  # Local connections other than the allowed ones.
  if grep -E ' connect\(' "$log" | grep -vE 'X11-unix|/var/run/nscd/socket|dbus|at-spi|/bus"' | grep .; then
    echo "a connection other than the display, D-Bus or name service"; status=1
  fi
  # Files opened for writing, created, renamed or removed.
  if grep -E ' (open|openat|creat)\(' "$log" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
       | grep -v '= -1' | grep -vE '"/dev/null"' | grep .; then
    echo "a file was opened for writing"; status=1
  fi
  if grep -E ' (mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|symlink|truncate)\(' "$log" \
       | grep -v '= -1' | grep -vE '"/tmp/runtime-[^"/]*"' | grep .; then
    echo "a file or folder was created, renamed or removed"; status=1
  fi
done
[ "$status" -eq 0 ] && echo "nothing written, no network: $(wc -l < "$work/program.log") + $(wc -l < "$work/session.log") calls traced"
exit "$status"
