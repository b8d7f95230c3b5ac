"""The real program started again and again on one desktop (Xvfb with
openbox) while this test keeps the machine busy: every start must show the
main page alone within 20 s, and end with status 0, by "Konec" or by a
close from the window manager, taken in turns.

  startup_stress.py PROGRAM [STARTS]   (STARTUP_STRESS_REPORT=FILE gets the summary)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xdriver  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

KONEC = (264, 232, 137, 57)
SHOWN_WITHIN = 20.0
ENDED_WITHIN = 30.0
# Busy work the test starts and ends: a loop per core, each also ending by
# itself after this long should the test be killed.
BUSY_LIMIT_S = 3600
BUSY_LOOP = ("import time\n"
             "end = time.monotonic() + %d\n"
             "while time.monotonic() < end:\n"
             "    sum(i * i for i in range(20000))\n"
             "    open('/dev/null', 'w').close()\n") % BUSY_LIMIT_S


def start_busy_work():
    cores = len(os.sched_getaffinity(0))  # those this test may run on (taskset), not all the machine's
    return [subprocess.Popen([sys.executable, "-c", BUSY_LOOP], stdin=subprocess.DEVNULL, start_new_session=True)
            for _ in range(cores)]


def end_busy_work(workers):
    for worker in workers:
        worker.kill()
    for worker in workers:
        worker.wait(10)


def close_through_window_manager(desk):
    """What the close button of the page's frame does: the window manager is
    asked to close the window and sends the program WM_DELETE_WINDOW."""
    window = desk.pages()["Form1"]
    request = xevent.ClientMessage(window=window, client_type=desk.x.intern_atom("_NET_CLOSE_WINDOW"),
                                   data=(32, [X.CurrentTime, 2, 0, 0, 0]))
    desk.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    desk.x.sync()


def main():
    program_path = os.path.abspath(sys.argv[1])
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    desk = xdriver.Desktop()
    workers = start_busy_work()
    problems, slowest, slowest_at = [], 0.0, 0
    began = time.monotonic()
    try:
        for number in range(1, starts + 1):
            started = time.monotonic()
            program = desk.launch(program_path)
            try:
                if not desk.wait_for_page(program, "Form1", SHOWN_WITHIN):
                    problems.append(f"start {number}: the main page did not come up alone within {SHOWN_WITHIN:.0f} s "
                                    f"({desk.last_wait}) {program.errors()[-2000:]}")
                    continue
                took = time.monotonic() - started
                if took > slowest:
                    slowest, slowest_at = took, number
                by_konec = number % 2 == 1
                if by_konec:
                    desk.click_control("Form1", *KONEC)
                else:
                    close_through_window_manager(desk)
                status = program.wait(ENDED_WITHIN)
                if status != 0:
                    problems.append(f"start {number}: {'Konec' if by_konec else 'the close'} gave status {status}; "
                                    f"pages shown {desk.visible_pages()} {program.errors()[-2000:]}")
            finally:
                program.end()
    finally:
        end_busy_work(workers)
        desk.close()
    summary = (f"start-up stress: {starts} starts beside {len(workers)} busy loops in {time.monotonic() - began:.0f} s, "
               f"{len(problems)} failed; the slowest showed its main page after {slowest:.2f} s (start {slowest_at})")
    xdriver.report(summary, "STARTUP_STRESS_REPORT")
    for problem in problems:
        print(problem, flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
