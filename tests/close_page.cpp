// Closes a page of the program on $DISPLAY as its frame's close button
// would: waits until the window of that title is viewable (30 s at most)
// and sends it WM_DELETE_WINDOW. Exit status 1 when no such window came.
//   close_page TITLE
#include <cstdio>

#include "x_windows.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_page TITLE\n");
        return 2;
    }
    const unsigned long window = awaitViewableWindow(argv[1], std::chrono::seconds(30));
    if (!window || !askToClose(window)) {
        std::fprintf(stderr, "no window %s within 30 s\n", argv[1]);
        return 1;
    }
    return 0;
}
