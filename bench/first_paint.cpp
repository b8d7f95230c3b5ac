// Times a program's start-up as a student sees it: from spawning the process
// until its teal (0, 128, 128) first shows at one point of the X screen. Then
// it lets the program settle, ends it and reports its peak resident memory.
//
//   first_paint --wait-display SECONDS
//       waits until the display of $DISPLAY accepts connections.
//   first_paint --wait-window-manager SECONDS
//       waits until a window manager runs there (_NET_SUPPORTING_WM_CHECK).
//   first_paint [--point X,Y] [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENT...]
//       prints "first_paint_ms=<ms> peak_rss_kib=<KiB> cpu_ms=<ms>" on one
//       line: the time to the first paint, the peak resident memory and the
//       processor time (user and system) of the program's whole run.
//
// The program finds the moment of its spawn, on CLOCK_MONOTONIC in
// nanoseconds, in FIRST_PAINT_SPAWN_NS.
//
// The point is read from the root window, so a window manager is not needed:
// (400, 400) lies inside the main page, which stands at (175, 144) and is
// 696 x 480.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int usage()
{
    std::fputs("usage: first_paint --wait-display SECONDS\n"
               "       first_paint --wait-window-manager SECONDS\n"
               "       first_paint [--point X,Y] [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENT...]\n",
               stderr);
    return 2;
}

int waitForDisplay(double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (Display* display = XOpenDisplay(nullptr)) {
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "first_paint: display %s did not come up\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
    return 1;
}

int waitForWindowManager(double seconds)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return waitForDisplay(0);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        const bool there = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                              &type, &format, &count, &after, &value) == Success && count == 1;
        if (value) XFree(value);
        if (there) {
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    std::fputs("first_paint: no window manager came up\n", stderr);
    return 1;
}

// The bit position and width of a colour mask, to read one channel of a pixel.
struct Channel {
    int shift = 0;
    int bits = 0;
    explicit Channel(unsigned long mask)
    {
        while (mask && !(mask & 1)) { mask >>= 1; ++shift; }
        while (mask & 1) { mask >>= 1; ++bits; }
    }
    int value(unsigned long pixel) const
    {
        const unsigned long raw = (pixel >> shift) & ((1ul << bits) - 1);
        return bits >= 8 ? static_cast<int>(raw >> (bits - 8)) : static_cast<int>(raw << (8 - bits));
    }
};

class RootPoint {
public:
    explicit RootPoint(Display* display)
        : display_(display), root_(DefaultRootWindow(display)), visual_(DefaultVisual(display, DefaultScreen(display))),
          red_(visual_->red_mask), green_(visual_->green_mask), blue_(visual_->blue_mask)
    {
    }

    bool tealAt(int x, int y) const
    {
        XImage* image = XGetImage(display_, root_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return red_.value(pixel) == 0 && green_.value(pixel) == 128 && blue_.value(pixel) == 128;
    }

private:
    Display* display_;
    Window root_;
    Visual* visual_;
    Channel red_, green_, blue_;
};

long peakFromProc(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    int x = 400, y = 400;
    long settleMs = 500, timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") { ++first; break; }
        if (first + 1 >= argc) return usage();
        if (option == "--wait-display") return waitForDisplay(std::atof(argv[first + 1]));
        if (option == "--wait-window-manager") return waitForWindowManager(std::atof(argv[first + 1]));
        if (option == "--point") {
            if (std::sscanf(argv[++first], "%d,%d", &x, &y) != 2) return usage();
        } else if (option == "--settle") {
            settleMs = std::atol(argv[++first]);
        } else if (option == "--timeout") {
            timeoutMs = std::atol(argv[++first]);
        } else {
            return usage();
        }
    }
    if (first >= argc) return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("first_paint: cannot open the display\n", stderr);
        return 1;
    }
    const RootPoint screen(display);

    // The window of a program ended just before may still be on the screen.
    const auto clearBy = Clock::now() + std::chrono::seconds(5);
    while (screen.tealAt(x, y)) {
        if (Clock::now() > clearBy) {
            std::fputs("first_paint: the point is teal before the program starts\n", stderr);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const auto start = Clock::now();
    timespec spawn{};
    clock_gettime(CLOCK_MONOTONIC, &spawn);
    const std::string spawnNs = std::to_string(static_cast<long long>(spawn.tv_sec) * 1000000000LL + spawn.tv_nsec);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_paint: fork");
        return 1;
    }
    if (child == 0) {
        setenv("FIRST_PAINT_SPAWN_NS", spawnNs.c_str(), 1);
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "first_paint: cannot start %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }

    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    bool painted = false;
    while (!painted) {
        if (screen.tealAt(x, y)) {
            painted = true;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_paint: %s ended before its window showed\n", argv[first]);
            return 1;
        }
        if (Clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    XCloseDisplay(display);

    std::this_thread::sleep_for(std::chrono::milliseconds(painted ? settleMs : 0));
    const long procPeak = peakFromProc(child);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!painted) {
        std::fprintf(stderr, "first_paint: no teal at (%d, %d) within %ld ms\n", x, y, timeoutMs);
        return 1;
    }
    // ru_maxrss covers the whole life of the child, up to its end.
    const long peak = usage.ru_maxrss > procPeak ? usage.ru_maxrss : procPeak;
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first_paint_ms=%.1f peak_rss_kib=%ld cpu_ms=%.0f\n", elapsedMs, peak, cpuMs);
    return 0;
}
