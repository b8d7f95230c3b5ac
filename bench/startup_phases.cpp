// Where the start-up time goes: the program's start-up steps as app/main.cpp
// and the Qt application peer (toolkit/qt/application_peer.cpp) take them
// (or, with --bare, those of bench/bare_window.cpp), each timed, up to the
// first paint of the window and, for the program, the pages built after it. Meant to be started by first_paint, which passes the moment of
// the spawn in FIRST_PAINT_SPAWN_NS; then the first step, "exec to main", is
// the loading of the executable and its libraries. Prints one
// "phase <name> <ms>" line per step on standard error, then waits to be
// ended.
//
// With --split, what the first page does for the first time is done ahead,
// as steps of their own: the style and a first push button, the fonts of the
// pages, the pictures, and a first multi-line text box.
//
// With --all-pages-first (the earlier order, for comparison), all five pages
// are built before the main page is shown.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "../toolkit/qt/qt_access.h"
#include "../toolkit/tapplication.h"
#include "bare_window.h"

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class Phases {
public:
    Phases() : last_(monotonicNs()) {}

    void spawnedAt(long long spawn)
    {
        if (spawn > 0) steps_.emplace_back("exec to main", static_cast<double>(last_ - spawn) / 1e6);
    }
    void done(const char* step)
    {
        const long long now = monotonicNs();
        steps_.emplace_back(step, static_cast<double>(now - last_) / 1e6);
        last_ = now;
    }
    void print() const
    {
        for (const auto& [step, ms] : steps_) std::fprintf(stderr, "phase %s %.2f\n", step.c_str(), ms);
    }

private:
    long long last_;
    std::vector<std::pair<std::string, double>> steps_;
};

// Catches the first paint of any widget; the window is on the screen once
// the paint is flushed, which happens before the next round of the loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(Phases& phases) : phases_(phases) {}
    // Print the phases as soon as the first paint is seen (else the caller does).
    bool printAtFirstPaint = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, [this] {
                phases_.done("show to first paint");
                if (printAtFirstPaint) phases_.print();
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Phases& phases_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    Phases phases;
    phases.spawnedAt(qEnvironmentVariableIsSet("FIRST_PAINT_SPAWN_NS") ? qgetenv("FIRST_PAINT_SPAWN_NS").toLongLong() : 0);
    const bool bare = argc > 1 && std::string(argv[1]) == "--bare";
    const bool split = argc > 1 && std::string(argv[1]) == "--split";
    const bool allPagesFirst = argc > 1 && std::string(argv[1]) == "--all-pages-first";
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    phases.done("QApplication");
    FirstPaint firstPaint(phases);

    if (bare) {
        qt.installEventFilter(&firstPaint);
        QWidget window;
        QLabel line;
        buildBareWindow(window, line);
        phases.done("window built");
        window.show();
        phases.done("show()");
        return QApplication::exec();
    }

    toolkit::installCzechTranslation(qt);
    phases.done("Czech translation");
    QApplication::setWindowIcon(toolkit::programIcon());
    phases.done("window icon");
    toolkit::TApplication application;
    application.Initialize();
    phases.done("Initialize (fonts, settings)");
    // Installed after the program's own filter, so that it is asked first:
    // its mark is posted ahead of the build of the later pages, which the
    // program's filter posts at the same paint.
    qt.installEventFilter(&firstPaint);
    if (split) {
        {
            QPushButton button(QStringLiteral("Konec"));
            button.setFont(toolkit::pageFont());
            (void)button.sizeHint();
        }
        phases.done("style, first push button");
        int height = 0;
        for (const int pixels : {11, 15, 19, 32}) height += QFontMetrics(toolkit::pageFont(pixels)).height();
        (void)height;
        phases.done("main page fonts (4 sizes)");
        (void)toolkit::picturePixmap(QStringLiteral("LogoStrip"));
        phases.done("logo picture");
    }
    firstPaint.printAtFirstPaint = false;
    if (allPagesFirst) {
        application.CreateForm(Form1);
        phases.done("create Form1");
        application.CreateForm(Form2);
        phases.done("create Form2");
        application.CreateForm(Form3);
        phases.done("create Form3");
        application.CreateForm(Form4);
        phases.done("create Form4");
        application.CreateForm(Form5);
        phases.done("create Form5");
        application.MainForm()->Show();
        phases.done("show()");
        firstPaint.printAtFirstPaint = true;
        return QApplication::exec();
    }
    // As app/main.cpp, the application peer and TApplication::Run.
    app::createPages(application);
    phases.done("create Form1 (the others queued)");
    application.ShowMainForm();  // Form2 to Form5 follow the first paint, from the loop
    phases.done("show()");
    firstPaint.printAtFirstPaint = true;
    return QApplication::exec();
}
