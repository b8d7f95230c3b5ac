// Where the start-up time goes: the program's start-up steps as app/main.cpp
// takes them (or, with --bare, those of bench/bare_window.cpp), each timed,
// up to the first paint of the window. Meant to be started by first_paint,
// which passes the moment of the spawn in FIRST_PAINT_SPAWN_NS; then the
// first step, "exec to main", is the loading of the executable and its
// libraries. Prints one "phase <name> <ms>" line per step on standard error
// once the window is painted, then waits to be ended.
//
// With --split, what the first pages do for the first time is done ahead, as
// steps of their own: the style and a first push button, the fonts of the
// pages, the pictures, and a first multi-line text box.
//
// With --main-page-first (a what-if, not what the program does), only the
// main page is built before the first paint; the other four follow it.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QFontMetrics>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "../app/Unit1.h"
#include "../app/program_icon.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercise/picture_catalogue.h"
#include "../exercises/Unit5.h"
#include "../toolkit/palette.h"
#include "../toolkit/picture_frame.h"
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
    // Runs once the first paint is reported.
    std::function<void()> then;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                phases_.done("show to first paint");
                phases_.print();
                if (then) then();
            });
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
    const bool mainPageFirst = argc > 1 && std::string(argv[1]) == "--main-page-first";
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    phases.done("QApplication");
    FirstPaint firstPaint(phases);
    qt.installEventFilter(&firstPaint);

    if (bare) {
        QWidget window;
        QLabel line;
        buildBareWindow(window, line);
        phases.done("window built");
        window.show();
        phases.done("show()");
        return QApplication::exec();
    }

    app::installCzechTranslation(qt);
    phases.done("Czech translation");
    QApplication::setWindowIcon(app::programIcon());
    phases.done("window icon");
    toolkit::TApplication application;
    application.Initialize();
    phases.done("Initialize (fonts, settings)");
    if (split) {
        {
            QPushButton button(QStringLiteral("Konec"));
            button.setFont(toolkit::pageFont());
            (void)button.sizeHint();
        }
        phases.done("style, first push button");
        int height = 0;
        for (const int pixels : {11, 13, 15, 16, 19, 32})
            for (const bool bold : {false, true}) height += QFontMetrics(toolkit::pageFont(pixels, bold)).height();
        (void)height;
        phases.done("page fonts (6 sizes x 2 weights)");
        for (const exercise::PictureInfo& info : exercise::pictureCatalogue())
            (void)toolkit::picturePixmap(QString::fromUtf8(info.id.data(), static_cast<qsizetype>(info.id.size())));
        phases.done("pictures (17)");
        {
            QPlainTextEdit memo(QStringLiteral("text"));
            memo.setFont(toolkit::pageFont());
        }
        phases.done("first multi-line text box");
    }
    application.CreateForm(Form1);
    phases.done("create Form1");
    if (mainPageFirst) {
        application.MainForm()->Show();
        phases.done("show()");
        firstPaint.then = [&application] {
            application.CreateForm(Form2);
            application.CreateForm(Form3);
            application.CreateForm(Form4);
            application.CreateForm(Form5);
        };
        return QApplication::exec();
    }
    application.CreateForm(Form2);
    phases.done("create Form2");
    application.CreateForm(Form3);
    phases.done("create Form3");
    application.CreateForm(Form4);
    phases.done("create Form4");
    application.CreateForm(Form5);
    phases.done("create Form5");
    // As TApplication::Run: the main page shown, then the loop.
    application.MainForm()->Show();
    phases.done("show()");
    return QApplication::exec();
}
