// The real pages in a headless application (Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise), created as at start-up and driven by
// clicks as a student drives them. Where a benchmark name ends in "Painted",
// the events the action leaves behind (the repaint of what changed) are
// handled inside the measured time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "../toolkit/qt/qt_access.h"
#include "../toolkit/tapplication.h"

namespace {

void click(const toolkit::TControl* control)
{
    QWidget* widget = toolkit::qt::widget(control);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void settle() { QApplication::processEvents(); }

// Only `page` shown, as after a navigation to it.
void showOnly(toolkit::TForm* page)
{
    for (toolkit::TForm* form : {static_cast<toolkit::TForm*>(Form1), static_cast<toolkit::TForm*>(Form2),
                                 static_cast<toolkit::TForm*>(Form3), static_cast<toolkit::TForm*>(Form4),
                                 static_cast<toolkit::TForm*>(Form5)})
        if (form != page && form->Visible()) form->SetVisible(false);
    page->Show();
    settle();
}

// Exercise 1's page shown fresh, as opened from the selection page.
void openFreshExercise1()
{
    showOnly(Form2);
    Form2->RadioButton1->SetChecked(true);
    click(Form2->Button2);
    settle();
}

toolkit::TControl* box(TExerciseForm* page, std::size_t group, int position)
{
    const auto& candidates = page->model().description().groups[group].candidates;
    return page->control(candidates[static_cast<std::size_t>(position - 1)].checkBox);
}

// Clicks the box at `position(group)` of every group.
template <class Position>
void clickBoxes(TExerciseForm* page, Position position)
{
    const auto& groups = page->model().description().groups;
    for (std::size_t g = 0; g < groups.size(); ++g) click(box(page, g, position(groups[g])));
    settle();
}

void checkCorrectBoxes(TExerciseForm* page)
{
    clickBoxes(page, [](const exercise::ChoiceGroup& g) { return g.correct; });
}

void checkWrongBoxes(TExerciseForm* page)
{
    clickBoxes(page, [](const exercise::ChoiceGroup& g) { return g.correct % exercise::kBoxesPerGroup + 1; });
}

// A student's click on a check box of exercise 1's page (CheckBox19 of the
// first solution step): it checks the box, then clears it, and so on. The
// click's handling, without the repaint that follows.
void BM_Form3CheckBoxClick(benchmark::State& state)
{
    openFreshExercise1();
    for (auto _ : state) click(Form3->CheckBox19);
    settle();
}
BENCHMARK(BM_Form3CheckBoxClick)->Unit(benchmark::kMicrosecond);

void BM_Form3CheckBoxClickPainted(benchmark::State& state)
{
    openFreshExercise1();
    for (auto _ : state) {
        click(Form3->CheckBox19);
        settle();
    }
}
BENCHMARK(BM_Form3CheckBoxClickPainted)->Unit(benchmark::kMicrosecond);

// The box's click handler called directly: the model call and the copy of
// the model to the controls.
void BM_Form3CheckBoxHandler(benchmark::State& state)
{
    openFreshExercise1();
    for (auto _ : state) Form3->CheckBox19Click(Form3->CheckBox19);
    settle();
}
BENCHMARK(BM_Form3CheckBoxHandler)->Unit(benchmark::kMicrosecond);

// "Kontrola řešení příkladu" with every group wrong: every verdict "ŠPATNĚ",
// the check button stays.
void BM_CheckButtonUnsolvedPainted(benchmark::State& state)
{
    openFreshExercise1();
    checkWrongBoxes(Form3);
    for (auto _ : state) {
        click(Form3->Button3);
        settle();
    }
}
BENCHMARK(BM_CheckButtonUnsolvedPainted)->Unit(benchmark::kMicrosecond);

// "Kontrola řešení příkladu" with every group right: every verdict
// "SPRÁVNĚ", the results written and shown, the check button hidden. Between
// iterations (not measured) the page is opened fresh and solved again.
void BM_CheckButtonSolvedPainted(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        openFreshExercise1();
        checkCorrectBoxes(Form3);
        state.ResumeTiming();
        click(Form3->Button3);
        settle();
    }
    if (!Form3->model().resultsShown()) state.SkipWithError("the page was not solved");
}
BENCHMARK(BM_CheckButtonSolvedPainted)->Unit(benchmark::kMicrosecond);

// "Řešení příkladu" on the selection page with exercise 1 chosen: the
// selection page hidden, the solved exercise page reset and shown. Between
// iterations (not measured) the exercise is solved again and the student
// goes back to the selection page.
void BM_PageResetViaSelectionPainted(benchmark::State& state)
{
    openFreshExercise1();
    for (auto _ : state) {
        state.PauseTiming();
        checkCorrectBoxes(Form3);
        click(Form3->Button3);
        click(Form3->Button2);  // "Zpět na zadání příkladů"
        settle();
        state.ResumeTiming();
        click(Form2->Button2);
        settle();
    }
    if (!Form3->Visible() || Form3->model().state() != exercise::PageState::Fresh)
        state.SkipWithError("the exercise page was not opened fresh");
}
BENCHMARK(BM_PageResetViaSelectionPainted)->Unit(benchmark::kMicrosecond);

// One navigation: one page hidden, another shown, activated and painted;
// here between the main page and the selection page, back and forth.
void BM_NavigationPainted(benchmark::State& state)
{
    showOnly(Form1);
    showOnly(Form2);
    showOnly(Form1);
    toolkit::TForm* from = Form1;
    toolkit::TForm* to = Form2;
    for (auto _ : state) {
        from->SetVisible(false);
        to->Show();
        settle();
        std::swap(from, to);
    }
}
BENCHMARK(BM_NavigationPainted)->Unit(benchmark::kMicrosecond);

// What start-up spends on each page: building it from its control table
// (hidden, as at start-up) and destroying it again.
template <class Page>
void BM_CreatePage(benchmark::State& state)
{
    for (auto _ : state) {
        auto* page = new Page;
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        delete page;
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_CreatePage, TForm1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CreatePage, TForm2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CreatePage, TForm3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CreatePage, TForm4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CreatePage, TForm5)->Unit(benchmark::kMicrosecond);

// A page's first show: a new page shown and painted for the first time.
template <class Page>
void BM_FirstShowPainted(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* page = new Page;
        state.ResumeTiming();
        page->Show();
        settle();
        state.PauseTiming();
        delete page;
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_FirstShowPainted, TForm1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FirstShowPainted, TForm3)->Unit(benchmark::kMicrosecond);

// A key typed at the end of a task box that holds this many characters in
// one paragraph (a large paste, the worst case: a paragraph is laid out
// whole at every change), and the repaint: a letter, then BackSpace, so the
// text stays as long. The box takes no more than MemoWidget::kMostCharacters
// by paste or typing; the figure above it shows what the limit saves.
void BM_KeyInAFullTaskBoxPainted(benchmark::State& state)
{
    openFreshExercise1();
    auto* memo = toolkit::qt::widget(Form3->Memo1);
    const QString original = memo->toPlainText();
    memo->setPlainText(QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('x')));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    settle();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(memo, typed ? Qt::Key_Backspace : Qt::Key_A);
        settle();
        typed = !typed;
    }
    memo->setPlainText(original);
    settle();
}
BENCHMARK(BM_KeyInAFullTaskBoxPainted)->Arg(1000)->Arg(toolkit::MemoWidget::kMostCharacters)->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The offscreen platform cannot raise a window and says so at every page
// shown; that line is dropped, every other message goes through.
QtMessageHandler standardMessages = nullptr;

void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()")) return;
    standardMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardMessages = qInstallMessageHandler(quietRaise);
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    toolkit::installCzechTranslation(qt);
    {
        toolkit::TApplication application;
        application.Initialize();
        app::createPages(application);
        application.ShowMainForm();
        application.CreateLaterForms();
        settle();

        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The application object destroys the pages as at the end of the
        // program, the last created first.
    }
    toolkit::Application = nullptr;
    settle();
    return 0;
}
