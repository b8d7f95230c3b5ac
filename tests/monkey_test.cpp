// A seeded stream of random student actions on whatever page is visible,
// with the program's promises checked after every single event. A stream
// ends when the program ends ("Konec", or a close as the stream's last
// event); the next stream starts with a fresh application and fresh pages.
// MONKEY_SEED=N runs seed N (a failure prints the command that replays it),
// MONKEY_SEED=clock one drawn from the clock; MONKEY_TRACE=1 prints every
// action.
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "../toolkit/qt/qt_access.h"

namespace {

using toolkit::qt::widget;
using toolkit::qt::window;

constexpr long kEventsPerSeed = 20000;

toolkit::TForm* pageNumber(int n)
{
    toolkit::TForm* pages[] = {Form1, Form2, Form3, Form4, Form5};
    return pages[n - 1];
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // Runs streams until enough events have been sent; returns false on the
    // first broken promise, with `failure` saying which.
    bool run(long events)
    {
        while (sent_ < events && failure_.empty()) runStream(events);
        return failure_.empty();
    }
    long sent() const { return sent_; }
    long streams() const { return streams_; }
    const std::string& failure() const { return failure_; }
    // A digest of every action, where it went and what it was: a seed that
    // replays gives the same.
    std::string actions() const { return trace_.result().toHex().left(16).toStdString(); }

private:
    void runStream(long events)
    {
        toolkit::TApplication application;
        application.Initialize();
        app::createPages(application);
        application.ShowMainForm();
        application.CreateLaterForms();  // every page exists before the first action
        ++streams_;
        radioEverChecked_ = false;
        ended_ = false;
        std::function<void()> tick = [&] {
            if (ended_ || !failure_.empty()) return;
            const bool last = sent_ + 1 >= events;
            act(last);
            ++sent_;
            QApplication::processEvents();
            if (application.Terminated()) return;  // the program is ending: this stream is over
            check();
            if (!failure_.empty() || last) {
                ended_ = true;
                application.Terminate();
                return;
            }
            QTimer::singleShot(0, tick);
        };
        QTimer::singleShot(0, tick);
        const int status = application.Run();
        if (status != 0) fail("exit status " + std::to_string(status));
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    toolkit::TForm* visiblePage()
    {
        for (int n = 1; n <= 5; ++n)
            if (pageNumber(n)->Visible()) return pageNumber(n);
        return nullptr;
    }

    void act(bool last)
    {
        toolkit::TForm* page = visiblePage();
        if (!page) return;
        if (last && pick(2) == 0) {  // a close through the frame ends a stream
            window(page)->close();
            return;
        }
        const auto controls = page->controlTable();
        toolkit::FormWindow* view = window(page);
        QWidget* focus = view->focusWidget() ? view->focusWidget() : view;
        const int action = pick(8);
        note(page, focus, action);
        switch (action) {
        case 0:
        case 1:
        case 2: {  // a click on a random control
            QWidget* target = widget(page->control(controls[pick(static_cast<int>(controls.size()))].name));
            note(page, target, action);
            if (target->isVisible()) QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            break;
        }
        case 3: {  // a click on a random point of the page
            QWidget* client = view->client();
            const QPoint point(pick(client->width()), pick(client->height()));
            QWidget* under = client->childAt(point);
            note(page, under, point.x() * 10000 + point.y());
            QWidget* target = under ? under : client;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(client, point));
            break;
        }
        case 4: QTest::keyClick(focus, pick(2) ? Qt::Key_Tab : Qt::Key_Backtab); break;
        case 5: QTest::keyClick(focus, pick(2) ? Qt::Key_Space : Qt::Key_Return); break;
        case 6:  // typing into a task text, or arrows on a radio button
            if (qobject_cast<QPlainTextEdit*>(focus)) QTest::keyClicks(focus, QStringLiteral("abc 1,5"));
            else QTest::keyClick(focus, pick(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 7:  // a direct choice of exercise on the selection page
            if (page == Form2) {
                QRadioButton* radios[] = {widget(Form2->RadioButton1), widget(Form2->RadioButton2), widget(Form2->RadioButton3)};
                QTest::mouseClick(radios[pick(3)], Qt::LeftButton);
            }
            break;
        }
    }

    void note(toolkit::TForm* page, QWidget* widget, int what)
    {
        const QByteArray line = QByteArray::number(sent_) + ' ' + QByteArray(page->Frame().title.data(), page->Frame().title.size()) + ' ' +
                                (widget ? widget->objectName().toUtf8() : QByteArray("-")) + ' ' +
                                QByteArray::number(what) + '\n';
        trace_.addData(line);
        if (qEnvironmentVariableIsSet("MONKEY_TRACE")) std::fputs(line.constData(), stdout);
    }

    void fail(const std::string& what)
    {
        if (failure_.empty()) failure_ = what + " after event " + std::to_string(sent_);
    }

    void check()
    {
        int visible = 0;
        for (int n = 1; n <= 5; ++n) visible += pageNumber(n)->Visible() ? 1 : 0;
        if (visible != 1) fail(std::to_string(visible) + " pages visible");
        const bool anyRadio = Form2->RadioButton1->Checked() || Form2->RadioButton2->Checked() ||
                              Form2->RadioButton3->Checked();
        if (radioEverChecked_ && !anyRadio) fail("the radio group went back to none checked");
        radioEverChecked_ = radioEverChecked_ || anyRadio;
        for (TExerciseForm* page : {static_cast<TExerciseForm*>(Form3), static_cast<TExerciseForm*>(Form4),
                                    static_cast<TExerciseForm*>(Form5)})
            checkExercisePage(page);
    }

    void checkExercisePage(TExerciseForm* page)
    {
        const exercise::PageModel& model = page->model();
        const std::string name(page->Frame().title);
        if (!model.invariantsHold()) fail(name + ": model invariants broken");
        const auto& description = model.description();
        for (std::size_t g = 0; g < description.groups.size(); ++g) {
            const exercise::ChoiceGroup& group = description.groups[g];
            const exercise::GroupState& state = model.group(g);
            for (int p = 0; p < exercise::kBoxesPerGroup; ++p) {
                QCheckBox* box = widget(dynamic_cast<toolkit::TCheckBox*>(page->control(group.candidates[p].checkBox)));
                if (box->isChecked() != (state.checked == p + 1)) fail(name + ": a box differs from the model");
            }
            const bool right = widget(page->control(group.rightLabel))->isVisibleTo(window(page));
            const bool wrong = widget(page->control(group.wrongLabel))->isVisibleTo(window(page));
            if (right != (state.verdict == exercise::Verdict::Correct) || wrong != (state.verdict == exercise::Verdict::Wrong))
                fail(name + ": a verdict label differs from the model");
        }
        const bool shown = model.resultsShown();
        if (widget(page->control(description.resultsHeading))->isVisibleTo(window(page)) != shown)
            fail(name + ": results heading");
        for (std::size_t line = 0; line < description.results.size(); ++line) {
            toolkit::LabelWidget* value = widget(dynamic_cast<toolkit::TLabel*>(page->control(description.results[line].valueLabel)));
            if (value->isVisibleTo(window(page)) != shown) fail(name + ": a value label's visibility");
            if (shown && value->text().toStdString() != model.valueText(line)) fail(name + ": a value text");
        }
        if (widget(page->Button3)->isVisibleTo(window(page)) != model.checkButtonShown()) fail(name + ": the check button");
    }

    std::mt19937 random_;
    QCryptographicHash trace_{QCryptographicHash::Sha256};
    long sent_ = 0;
    long streams_ = 0;
    bool radioEverChecked_ = false;
    bool ended_ = false;
    std::string failure_;
};

// The fixed seeds (the test command runs each in a process of its own),
// or the one MONKEY_SEED names.
std::vector<unsigned> seeds()
{
    const QByteArray chosen = qgetenv("MONKEY_SEED");
    if (chosen == "clock")
        return {static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000)};
    if (!chosen.isEmpty()) return {chosen.toUInt()};
    return {1u, 2u, 3u, 4u};
}

// The command that runs this seed again as this run did: the same program,
// screen and locale.
std::string replayCommand(unsigned seed)
{
    std::string command = "MONKEY_SEED=" + std::to_string(seed) + " " +
                          QCoreApplication::applicationFilePath().toStdString() +
                          " --gtest_filter=Monkey.EveryPromiseHoldsUnderRandomStudentActions";
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "LANG", "LC_ALL", "LC_NUMERIC"})
        if (qEnvironmentVariableIsSet(name)) command += std::string(" --env=") + name + "=" + qgetenv(name).toStdString();
    return command;
}

TEST(Monkey, EveryPromiseHoldsUnderRandomStudentActions)
{
    for (const unsigned seed : seeds()) {
        std::printf("monkey seed %u\n", seed);
        std::fflush(stdout);
        Monkey monkey(seed);
        const bool held = monkey.run(kEventsPerSeed);
        EXPECT_TRUE(held) << "seed " << seed << ": " << monkey.failure() << "\nreplay with: " << replayCommand(seed);
        const std::string summary = "monkey seed " + std::to_string(seed) + ": " + std::to_string(monkey.sent()) +
                                    " events in " + std::to_string(monkey.streams()) + " streams, actions " +
                                    monkey.actions() + "\n";
        std::fputs(summary.c_str(), stdout);
        // The test command shows it after each pass.
        if (const QByteArray report = qgetenv("MONKEY_REPORT"); !report.isEmpty())
            if (std::FILE* out = std::fopen(report.constData(), "w")) {
                std::fputs(summary.c_str(), out);
                std::fclose(out);
            }
    }
}

// What the replay of a seed rests on: the same seed, the same actions on
// the same pages, with nothing drawn from the clock or the machine.
TEST(Monkey, ASeedReplaysTheSameActions)
{
    constexpr long kEvents = 2000;
    const unsigned seed = seeds().front();
    Monkey first(seed), again(seed);
    ASSERT_TRUE(first.run(kEvents)) << first.failure();
    ASSERT_TRUE(again.run(kEvents)) << again.failure();
    EXPECT_EQ(first.actions(), again.actions()) << "seed " << seed;
}

}  // namespace
