// The start-up as a student meets it, on a real X display (tests/on_xvfb.sh
// gives one): the main page opens complete in its first frame, every page
// exists before any input is handled, keys pressed while the program is
// still starting are handled afterwards, in their order, and a main page the
// window system never exposes holds nothing back.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "gui_support.h"
#include "x_keys.h"

namespace {

bool allPagesExist() { return Form1 && Form2 && Form3 && Form4 && Form5; }

// Watches the start-up: what the screen shows where the main page stands as
// soon as its first frame is out, and every key press with whether all five
// pages existed when it was handled.
class StartupWatch : public QObject {
public:
    StartupWatch()
    {
        qApp->installEventFilter(this);
        clock_.start();
    }

    QImage firstFrame;
    bool pagesAtFirstFrame = false;
    qint64 msToFirstFrame = -1;  // from the watch's start
    // When the first event went to a widget of a page other than the main
    // one, that is when the later pages began to be built (from the watch's
    // start).
    qint64 nsLaterPagesBegun = -1;
    qint64 nsNow() const { return clock_.nsecsElapsed(); }
    struct Press {
        int key;
        bool allPages;
    };
    std::vector<Press> presses;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (nsLaterPagesBegun < 0 && Form1 && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() != window(Form1))
            nsLaterPagesBegun = clock_.nsecsElapsed();
        if (event->type() == QEvent::Paint && !paintSeen_ && Form1 && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window(Form1)) {
            paintSeen_ = true;
            // Read back once the frame has been flushed, before anything else runs.
            QMetaObject::invokeMethod(this, [this] {
                pagesAtFirstFrame = allPagesExist();
                msToFirstFrame = clock_.elapsed();
                firstFrame = mainPageOnScreen();
            }, Qt::QueuedConnection);
        }
        // Counted once, where it is delivered: the focus widget of its page
        // (the page may not be active yet: the keys were sent before it was
        // shown).
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            watched == static_cast<QWidget*>(watched)->window()->focusWidget())
            presses.push_back({static_cast<QKeyEvent*>(event)->key(), allPagesExist()});
        return QObject::eventFilter(watched, event);
    }

private:
    static QImage mainPageOnScreen()
    {
        const QRect page = window(Form1)->geometry();
        return QGuiApplication::primaryScreen()->grabWindow(0, page.x(), page.y(), page.width(), page.height()).toImage();
    }
    bool paintSeen_ = false;
    QElapsedTimer clock_;
};

class Startup : public ::testing::Test {
protected:
    void TearDown() override
    {
        destroyProgram(application);
        settle();
    }

    // Starts the program's pages as app/main.cpp does, up to the run loop,
    // with `beforeShow` run just before the main page is shown.
    void start(const std::function<void()>& beforeShow = {})
    {
        application = std::make_unique<toolkit::TApplication>();
        application->Initialize();
        watch = std::make_unique<StartupWatch>();
        app::createPages(*application);
        if (beforeShow) beforeShow();
        nsAtShow = watch->nsNow();
        application->ShowMainForm();
    }

    // Handles events until `done` holds or `ms` have passed; whether it holds.
    static bool runUntil(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return done();
    }

    // Lets every queued event be handled, the window system's included.
    static void settle()
    {
        for (int round = 0; round < 20; ++round) {
            QApplication::sync();
            QApplication::processEvents();
        }
    }

    std::unique_ptr<toolkit::TApplication> application;
    std::unique_ptr<StartupWatch> watch;
    qint64 nsAtShow = -1;  // on the watch's clock
};

TEST_F(Startup, TheFirstFrameIsTheCompleteMainPageAndThePagesFollowInTheirOrder)
{
    start();
    // Form1 was created first and is the main window; the others come from
    // the run loop after its first frame, or at the deadline after the show
    // where that frame is later (a busy machine may make it so), never
    // before both.
    EXPECT_EQ(application->MainForm(), Form1);
    EXPECT_FALSE(allPagesExist()) << "built before ShowMainForm returned";
    EXPECT_TRUE(runUntil([this] { return allPagesExist() && !watch->firstFrame.isNull(); }, 30000));
    const qint64 begunAfterShowMs = (watch->nsLaterPagesBegun - nsAtShow) / 1000000;
    EXPECT_TRUE(!watch->pagesAtFirstFrame || begunAfterShowMs >= toolkit::TApplication::LaterFormsDeadlineMs)
        << "the later pages were built before the first frame (" << watch->msToFirstFrame << " ms), begun "
        << begunAfterShowMs << " ms after the show";
    ASSERT_FALSE(watch->firstFrame.isNull());
    settle();

    // The first frame already shows everything the settled main page shows:
    // texts, buttons, logo. Only the focus ring on "Konec" may come a frame
    // later, when the window manager activates the window.
    QImage first = watch->firstFrame;
    const toolkit::FormWindow* mainWindow = window(Form1);
    QImage settled = QGuiApplication::primaryScreen()
                         ->grabWindow(0, mainWindow->x(), mainWindow->y(), mainWindow->width(), mainWindow->height())
                         .toImage();
    ASSERT_EQ(first.size(), settled.size());
    const QRect konec = widget(Form1->Button1)->geometry().translated(mainWindow->client()->mapTo(mainWindow, QPoint()));
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (!konec.contains(x, y) && first.pixel(x, y) != settled.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the first frame that the settled main page shows otherwise";

    // The pages are destroyed the last created first, so their creation
    // order shows in the order of destruction.
    std::vector<QString> destroyed;
    for (toolkit::TForm* form : std::initializer_list<toolkit::TForm*>{Form1, Form2, Form3, Form4, Form5})
        QObject::connect(window(form), &QObject::destroyed,
                         [&destroyed, title = window(form)->windowTitle()] { destroyed.push_back(title); });
    QMetaObject::invokeMethod(window(Form1), [] { Form1->Close(); }, Qt::QueuedConnection);
    EXPECT_EQ(application->Run(), 0);
    EXPECT_EQ(destroyed, (std::vector<QString>{"Form5", "Form4", "Form3", "Form2", "Form1"}));
}

// Keys sent to the main page's window before it is even shown wait until
// every page exists, then are handled in their order: Tab moves the focus
// from "Konec" to "Příklady k procvičení", and Space presses that button.
// The other order would end the program.
TEST_F(Startup, KeysPressedDuringStartUpAreHandledAfterwardsInOrder)
{
    bool sent = false;
    // Once the server has them, they reach the program before anything its
    // window's showing causes.
    start([&sent] { sent = sendKeysTo(window(Form1)->winId(), {"Tab", "space"}); });
    ASSERT_TRUE(sent);
    EXPECT_TRUE(watch->presses.empty()) << "a key was handled during the start-up";
    settle();

    ASSERT_EQ(watch->presses.size(), 2u);
    EXPECT_EQ(watch->presses[0].key, Qt::Key_Tab);
    EXPECT_EQ(watch->presses[1].key, Qt::Key_Space);
    for (const auto& press : watch->presses) EXPECT_TRUE(press.allPages);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
}

// A window manager that never maps the main page: no frame ever comes, yet
// every page is built within the deadline and the program answers a key and
// ends: Return presses the focused "Konec".
TEST_F(Startup, AMainPageNeverExposedHoldsNothingBack)
{
    WithheldMaps manager;
    ASSERT_TRUE(manager.taking());
    start();
    EXPECT_TRUE(runUntil(allPagesExist, 10 * toolkit::TApplication::LaterFormsDeadlineMs));
    EXPECT_TRUE(watch->firstFrame.isNull()) << "a frame of a window never mapped";
    ASSERT_TRUE(sendKeysTo(window(Form1)->winId(), {"Return"}));
    EXPECT_EQ(application->Run(), 0);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    toolkit::installCzechTranslation(qt);
    return RUN_ALL_TESTS();
}
