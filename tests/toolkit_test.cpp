// The form toolkit as the pages rely on it: tables, binding by name, labels,
// memos, buttons.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../exercises/Unit3.h"
#include "gui_support.h"

namespace {

using Toolkit = ProgramTest;

// For each of the five pages, the names in the control table must be unique. Every name the page
// binds must be bound once and must appear in the table. The two sets must then be equal, so a row
// with no bound member fails even when every bound name is valid.
TEST_F(Toolkit, EveryRowIsBoundOnceAndEveryBindingHasARow)
{
    for (int n = 1; n <= 5; ++n) {
        toolkit::TForm* form = page(n);
        std::set<std::string> rows;
        // The table's names are gathered first because each bound name below is looked up in this
        // set.
        for (const toolkit::ControlRow& row : form->controlTable())
            EXPECT_TRUE(rows.emplace(row.name).second) << "Form" << n << " lists " << row.name << " twice";
        std::set<std::string> bound;
        for (const std::string& name : form->boundNames()) {
            EXPECT_TRUE(bound.insert(name).second) << "Form" << n << " binds " << name << " twice";
            EXPECT_TRUE(rows.count(name)) << "Form" << n << " binds " << name << ", which is not in its table";
        }
        // Comparing the whole sets catches table rows that nothing binds, which the per-name check
        // above cannot see.
        EXPECT_EQ(bound, rows) << "Form" << n << ": every row has its named member";
    }
}

// A control's position must equal its row's left and top on every page. Sizes are checked for
// every kind except labels, whose size follows their text, as the label tests below show.
TEST_F(Toolkit, ControlsStandWhereTheTableSays)
{
    for (int n = 1; n <= 5; ++n) {
        for (const toolkit::ControlRow& row : page(n)->controlTable()) {
            QWidget* control = widget(page(n)->control(row.name));
            EXPECT_EQ(control->pos(), QPoint(row.left, row.top)) << row.name;
            if (row.kind != toolkit::Kind::Label) {
                EXPECT_EQ(control->size(), QSize(row.width, row.height)) << row.name;
            }
        }
    }
}

// Tab visits the controls in their table's tab order, and nothing else, then
// comes round to the first again.
TEST_F(Toolkit, TabGoesThroughEveryPageInItsTableOrder)
{
    for (int n = 1; n <= 5; ++n) {
        toolkit::TForm* form = page(n);
        // Only rows with a tab order other than kNoTab take part; they are then sorted by that
        // number to give the expected Tab sequence.
        std::vector<std::pair<int, toolkit::TControl*>> order;
        for (const toolkit::ControlRow& row : form->controlTable())
            if (row.tabOrder != toolkit::kNoTab) order.emplace_back(row.tabOrder, form->control(row.name));
        std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // Every page is hidden first, so only the page under test is shown while Tab is pressed.
        for (toolkit::TForm* other : {page(1), page(2), page(3), page(4), page(5)}) other->SetVisible(false);
        form->Show();
        if (n == 2) {  // the radio buttons take part only while checked (or the first while none is)
            // Page 2's expected sequence drops RadioButton2 and RadioButton3, so Tab must skip
            // them there.
            std::erase_if(order, [](auto& entry) {
                return entry.second == Form2->RadioButton2 || entry.second == Form2->RadioButton3;
            });
        }
        // Starting on the first control, each Tab must land on the next one. `step % order.size()`
        // wraps the last step back to the start: with 4 controls, step 4 expects order[0].
        order.front().second->SetFocus();
        for (std::size_t step = 1; step <= order.size(); ++step) {
            key(focusIn(form), Qt::Key_Tab);
            // On failure, the message names the control the Tab was pressed from.
            ASSERT_EQ(focusIn(form), order[step % order.size()].second)
                << "Form" << n << " after " << order[step - 1].second->Name();
        }
    }
}

// The heading must be at least as wide as its text's advance and at most 2 px wider. Its height
// must equal the font's line height. After SetCaption, the value label must be wide enough for its
// new text and must stay at 240, 408.
TEST_F(Toolkit, ALabelTakesTheSizeOfItsText)
{
    toolkit::LabelWidget* heading = widget(Form3->Label1);
    const int advance = heading->fontMetrics().horizontalAdvance(heading->text());
    EXPECT_GE(heading->width(), advance);
    EXPECT_LE(heading->width(), advance + 2);  // the glyphs' bearings, at most
    EXPECT_EQ(heading->height(), heading->fontMetrics().height());
    Form3->Label31->SetCaption("19,9340 [hodin]");
    toolkit::LabelWidget* value = widget(Form3->Label31);
    EXPECT_EQ(value->text(), QStringLiteral("19,9340 [hodin]"));
    EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()));
    EXPECT_EQ(value->pos(), QPoint(240, 408));
}

TEST_F(Toolkit, ATabInALabelAdvancesToTheNextTabStop)
{
    toolkit::LabelWidget* number = widget(Form1->Label7);
    const QFontMetrics metrics = number->fontMetrics();
    // Tab stops fall every 8 average character widths. The number starts at the first stop past
    // the caption: with a stop of 48 and "Číslo:" 50 px wide, (50 / 48 + 1) * 48 = 96. A caption
    // ending exactly at 48 also goes on to 96.
    const int stop = 8 * metrics.averageCharWidth();
    const int afterCaption = metrics.horizontalAdvance(QString::fromUtf8("Číslo:"));
    const int numberStarts = (afterCaption / stop + 1) * stop;
    EXPECT_EQ(number->width(), numberStarts + metrics.horizontalAdvance(QStringLiteral("QZ.9.41/7.6.05/62.5518")));
}

// A label in a system colour (the selection page's prompt is in the window
// colour; a page's own ink may be the window or button text) is repainted
// on the screen in the new colour when the system's palette changes while
// the program runs.
TEST_F(Toolkit, ALabelInASystemColourFollowsAPaletteChange)
{
    using toolkit::Ink;
    // The palette is saved so it can be restored at the end. Each case pairs a label ink and a
    // page ink with the palette role whose colour that label shows, and with the colour the role
    // is changed to.
    const QPalette before = QApplication::palette();
    const struct {
        Ink ink, pageInk;
        QPalette::ColorRole role;
        QColor becomes;
    } cases[] = {
        {Ink::Window, Ink::WindowText, QPalette::Base, QColor(0, 0, 200)},
        {Ink::WindowText, Ink::ButtonText, QPalette::WindowText, QColor(200, 0, 200)},
        {Ink::PageFont, Ink::ButtonText, QPalette::ButtonText, QColor(0, 150, 0)},
    };
    // A page of one label for each case, in the case's page ink.
    std::vector<toolkit::ControlRow> rows;
    // Each case gets one row named Probe at 0, 0, 100 x 20 with the text "MMMM", and the case's
    // ink in its last field.
    for (const auto& probe : cases)
        rows.push_back({"Probe", toolkit::Kind::Label, 0, 0, 100, 20, "MMMM", {20, true, probe.ink}});
    std::vector<toolkit::FormFrame> frames;
    // frames.size() is read before the push, so the frames stand at 0, 30 and 60 px.
    for (const auto& probe : cases) frames.push_back({"Probe", 0, 30 * static_cast<int>(frames.size()), 200, 30, probe.pageInk});
    std::vector<std::unique_ptr<toolkit::TForm>> probes;
    std::vector<toolkit::LabelWidget*> labels;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each probe page gets a one-row span into `rows`. That vector is complete before this
        // loop and is not grown again, so the spans keep pointing at valid rows.
        probes.push_back(std::make_unique<toolkit::TForm>(frames[i], std::span(&rows[i], 1)));
        labels.push_back(widget(named<toolkit::TLabel>(probes.back().get(), "Probe")));
    }
    // The label's pixels of a colour as the screen shows them.
    auto shown = [](toolkit::LabelWidget* label, const QColor& colour) {
        // The label's rectangle is grabbed from the screen, and the lambda counts pixels whose
        // rgb() equals the given colour exactly.
        QWidget* window = label->window();
        const QPoint at = label->mapTo(window, QPoint());
        const QImage image =
            window->screen()->grabWindow(window->winId(), at.x(), at.y(), label->width(), label->height()).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == colour.rgb();
        return count;
    };
    // Each probe waits until it is exposed. Then each label must show its role's current colour,
    // which gives meaning to the later check that this colour is gone.
    for (const auto& probe : probes) {
        probe->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*probe)));
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(labels[i], before.color(cases[i].role)) > 0; })) << "case " << i;

    // All three roles change in a single setPalette. Each label must then show its new colour and
    // keep no pixel of the old one.
    QPalette changed = before;
    for (const auto& probe : cases) changed.setColor(probe.role, probe.becomes);
    QApplication::setPalette(changed);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(labels[i], cases[i].becomes) > 0; })) << "case " << i;
        EXPECT_EQ(shown(labels[i], before.color(cases[i].role)), 0) << "case " << i;
    }
    // Putting the saved palette back keeps later tests on the original colours.
    QApplication::setPalette(before);
}

// Button2 opens Form2. Return in the memo must add exactly one block. Tab must insert no tab
// character and must move the focus on to Button2, and Backtab from there must return it to Memo1.
TEST_F(Toolkit, AMemoTakesEnterAsANewRowAndTabAsAMoveOfTheFocus)
{
    click(Form1->Button2);
    QPlainTextEdit* memo = widget(Form2->Memo1);
    Form2->Memo1->SetFocus();
    memo->moveCursor(QTextCursor::End);
    const int rows = memo->document()->blockCount();
    key(memo, Qt::Key_Return);
    EXPECT_EQ(memo->document()->blockCount(), rows + 1);
    key(memo, Qt::Key_Tab);
    EXPECT_FALSE(memo->toPlainText().contains('\t'));
    EXPECT_EQ(focusIn(Form2), Form2->Button2);
    key(Form2->Button2, Qt::Key_Backtab);
    EXPECT_EQ(focusIn(Form2), Form2->Memo1);
}

// Each case first restores the task text, then sends a drag-enter and a drop with the case's data
// at the viewport's centre. Only non-empty text may be inserted; any other drop must leave the
// text exactly as it was.
TEST_F(Toolkit, AMemoTakesADropOfTextAndIgnoresOneWithoutText)
{
    click(Form1->Button2);
    QPlainTextEdit* memo = widget(Form2->Memo2);
    const QString task = memo->toPlainText();
    const struct {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool inserted;
    } cases[] = {
        {"text", [](QMimeData& data) { data.setText(QStringLiteral("vloženo")); }, true},
        {"an empty text", [](QMimeData& data) { data.setText(QString()); }, false},
        {"no text, other data", [](QMimeData& data) { data.setData(QStringLiteral("image/png"), "\x89PNG"); }, false},
        {"nothing at all", [](QMimeData&) {}, false},
    };
    for (const auto& c : cases) {
        memo->setPlainText(task);
        QMimeData data;
        c.fill(data);
        const QPoint at = memo->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &drop);
        const QString now = memo->toPlainText();
        EXPECT_EQ(now.contains(QStringLiteral("vloženo")), c.inserted) << c.name;
        if (!c.inserted) {
            EXPECT_EQ(now, task) << c.name;
        }
    }
}

// After each key, Form2's Button1 is clicked so that the next key starts again from the main page.
TEST_F(Toolkit, EnterAndSpacePressAFocusedButton)
{
    for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Form1->Button2->SetFocus();
        key(Form1->Button2, press);
        EXPECT_TRUE(Form2->Visible()) << press;
        click(Form2->Button1);
    }
}

// Code sets a box's or a radio button's state without running its handler,
// either way (a checked radio button too can be cleared by code, though no
// click clears it); Click() presses it as a student does, handler and all.
TEST_F(Toolkit, SetCheckedRunsNoHandlerAndClickRunsIt)
{
    using toolkit::Kind;
    // A probe page with one check box and two radio buttons; "Other" is there so the final check
    // can test that the radio buttons exclude each other.
    static constexpr toolkit::ControlRow rows[] = {
        {"Box", Kind::CheckBox, 8, 8, 17, 17, ""},
        {"Radio", Kind::RadioButton, 8, 32, 17, 17, ""},
        {"Other", Kind::RadioButton, 8, 56, 17, 17, ""},
    };
    toolkit::TForm probe({"Probe", 0, 0, 100, 100, toolkit::Ink::WindowText}, rows);
    auto* box = named<toolkit::TCheckBox>(&probe, "Box");
    auto* radio = named<toolkit::TRadioButton>(&probe, "Radio");
    const struct {
        toolkit::TControl* control;
        std::function<bool()> checked;
        std::function<void(bool)> set;
    } cases[] = {
        {box, [box] { return box->Checked(); }, [box](bool on) { box->SetChecked(on); }},
        {radio, [radio] { return radio->Checked(); }, [radio](bool on) { radio->SetChecked(on); }},
    };
    int clicks = 0;
    // All three controls share one counter, so any handler that SetChecked ran would show up as a
    // count above zero.
    for (const char* name : {"Box", "Radio", "Other"}) probe.control(name)->SetOnClick([&clicks] { ++clicks; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->Name());
        clicks = 0;
        // Setting the control on and then off by code must change its state without running the
        // handler. Click, starting from the cleared state, must then check it and count exactly
        // one.
        c.set(true);
        EXPECT_TRUE(c.checked());
        c.set(false);
        EXPECT_FALSE(c.checked());
        EXPECT_EQ(clicks, 0);
        c.control->Click();
        EXPECT_TRUE(c.checked());
        EXPECT_EQ(clicks, 1);
    }
    // The radio buttons stay exclusive after a clearing by code.
    named<toolkit::TRadioButton>(&probe, "Other")->Click();
    // The loop left Radio checked by its Click, so clicking Other must clear it.
    EXPECT_FALSE(radio->Checked());
    EXPECT_TRUE(named<toolkit::TRadioButton>(&probe, "Other")->Checked());
}

// The separator comes from LC_ALL, else LC_NUMERIC, else LANG, and an empty value is passed over.
// In the fourth case, LC_ALL=C wins over two Czech settings and gives a full stop.
TEST(RegionalSettings, TheSeparatorFollowsLcAllThenLcNumericThenLang)
{
    // The three variables are saved here and set back after the cases, so later tests run with the
    // values they started with.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_NUMERIC"), qgetenv("LANG")};
    const struct { const char* all; const char* numeric; const char* lang; const char* separator; } cases[] = {
        {"", "", "cs_CZ.UTF-8", ","},
        {"", "", "C.UTF-8", "."},
        {"", "cs_CZ.UTF-8", "en_US.UTF-8", ","},
        {"C", "cs_CZ.UTF-8", "cs_CZ.UTF-8", "."},
        {"", "", "xx_XX.UTF-8", "."},  // unknown: a full stop
        {"", "", "", "."},             // none at all
    };
    for (const auto& c : cases) {
        qputenv("LC_ALL", c.all);
        qputenv("LC_NUMERIC", c.numeric);
        qputenv("LANG", c.lang);
        EXPECT_EQ(toolkit::regionalDecimalSeparator(), c.separator) << c.all << "|" << c.numeric << "|" << c.lang;
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_NUMERIC", saved[1]);
    qputenv("LANG", saved[2]);
}

}  // namespace
