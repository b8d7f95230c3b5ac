#include "exercise_form.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/picture_names.h"
#include "../toolkit/picture_frame.h"
#include "../toolkit/tapplication.h"

using namespace toolkit;
using exercise::Verdict;

TExerciseForm::TExerciseForm(const FormFrame& frame, std::span<const ControlRow> controls,
                             const exercise::ExerciseDescription& description)
    : TForm(frame, controls), model_(description)
{
    bind(Label1, "Label1");
    bind(Memo1, "Memo1");
    bind(Label2, "Label2");
    bind(Label13, "Label13");
    bind(Label29, "Label29");
    bind(Label30, "Label30");
    bind(Label31, "Label31");
    bind(Button3, "Button3", &TExerciseForm::Button3Click);
    bind(Button2, "Button2", &TExerciseForm::Button2Click);
    bind(Button1, "Button1", &TExerciseForm::Button1Click);

    Memo1->SetSpokenName(Label1->text());
    app::namePictureFrames(*this);
    keepCaptionsOffTheirNeighbours();
    int row = 0;
    for (const exercise::ChoiceGroup& group : description.groups) {
        GroupView view;
        const QString title = named<TLabel>(group.titleLabel)->text().trimmed();
        view.title = group.kind == exercise::GroupKind::QuantityRow ? QStringLiteral("%1. řádek, %2").arg(++row).arg(title) : title;
        for (int i = 0; i < exercise::kBoxesPerGroup; ++i) {
            view.boxes[i] = named<TCheckBox>(group.candidates[i].checkBox);
            // A box is named after the candidate beside it: a letter, or the
            // plain text of a symbol or formula picture.
            QWidget* candidate = control(group.candidates[i].control);
            const auto* letter = qobject_cast<TLabel*>(candidate);
            const auto* picture = qobject_cast<toolkit::TImage*>(candidate);
            view.boxes[i]->SetSpokenName(letter ? letter->text() : picture ? picture->SpokenName() : QString());
        }
        view.right = named<TLabel>(group.rightLabel);
        view.wrong = named<TLabel>(group.wrongLabel);
        groups_.push_back(view);
    }
    resultsHeading_ = named<TLabel>(description.resultsHeading);
    for (const exercise::ResultLine& line : description.results)
        results_.push_back({named<TLabel>(line.captionLabel), named<TLabel>(line.valueLabel)});
    refresh();
}

template <class Control>
Control* TExerciseForm::named(std::string_view name) const
{
    auto* found = qobject_cast<Control*>(control(name));
    if (!found) {
        std::fprintf(stderr, "page %s: the exercise names %.*s, which its table lacks\n", qPrintable(windowTitle()),
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return found;
}

// A caption that runs wider in the stand-in face than its designed box, and
// so into the next label on its line, gets its letters set a little closer.
// A letter whose descender reaches down into the label on the row below (the
// stand-in face is a little taller) stays in front of that label, whose top
// rows are empty.
void TExerciseForm::keepCaptionsOffTheirNeighbours()
{
    const std::span<const ControlRow> table = controlTable();
    auto onOneLine = [](const ControlRow& a, const ControlRow& b) { return a.top < b.top + b.height && b.top < a.top + a.height; };
    for (const ControlRow& row : table) {
        if (row.kind != Kind::Label) continue;
        auto* label = named<TLabel>(row.name);
        const bool crowded = std::any_of(table.begin(), table.end(), [&](const ControlRow& next) {
            return next.kind == Kind::Label && next.left > row.left && next.left < row.left + label->width() && onOneLine(row, next);
        });
        if (label->width() > row.width && crowded) label->SetLettersCloserToFit(row.width);
        for (const ControlRow& below : table)
            if (below.kind == Kind::Label && below.top > row.top && below.top < label->geometry().bottom() &&
                named<TLabel>(below.name)->geometry().intersects(label->geometry()))
                named<TLabel>(below.name)->stackUnder(label);
    }
}

void TExerciseForm::GroupRule(TCheckBox* box)
{
    if (const auto place = model_.locate(box->objectName().toStdString())) model_.groupRule(place->group, place->position);
    refresh();
}

// The focus moves to the outcome before the check button may hide: a hidden
// button with the focus would hand it on to the next control in the tab
// order, and the view would follow that one away from the results. The
// descriptions are set first, so that a screen reader says them at once.
void TExerciseForm::Button3Click(TObject*)
{
    model_.solutionCheck(Application ? Application->DecimalSeparator() : ".");
    describeForScreenReaders();
    showOutcomeAtFocus();
    refresh();
    if (model_.resultsShown()) showResultsInView();
}

void TExerciseForm::Button2Click(TObject*) { MoveTo(Form2); }

void TExerciseForm::Button1Click(TObject*) { MoveTo(Form1); }

void TExerciseForm::PageReset()
{
    model_.pageReset();
    refresh();
}

void TExerciseForm::refresh()
{
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const exercise::GroupState& state = model_.group(g);
        const GroupView& view = groups_[g];
        for (int i = 0; i < exercise::kBoxesPerGroup; ++i) view.boxes[i]->setChecked(state.checked == i + 1);
        view.right->setVisible(state.verdict == Verdict::Correct);
        view.wrong->setVisible(state.verdict == Verdict::Wrong);
    }
    const bool shown = model_.resultsShown();
    resultsHeading_->setVisible(shown);
    for (std::size_t line = 0; line < results_.size(); ++line) {
        results_[line].caption->setVisible(shown);
        if (!model_.valueText(line).empty()) results_[line].value->SetCaption(QString::fromStdString(model_.valueText(line)));
        results_[line].value->setVisible(shown);
    }
    Button3->setVisible(model_.checkButtonShown());
    describeForScreenReaders();
}

// The verdict of a group is part of its boxes' description, and once solved
// the results are the description of "Zpět na zadání příkladů", where the
// focus goes: a screen reader says them as the student arrives.
void TExerciseForm::describeForScreenReaders()
{
    const QString right = QString::fromUtf8(exercise_page::kRight);
    const QString wrong = QString::fromUtf8(exercise_page::kWrong);
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const Verdict verdict = model_.group(g).verdict;
        const QString text = verdict == Verdict::None ? groups_[g].title
                                                      : groups_[g].title + QStringLiteral(": ") + (verdict == Verdict::Correct ? right : wrong);
        for (TCheckBox* box : groups_[g].boxes) box->SetSpokenDescription(text);
    }
    QStringList lines;
    if (model_.resultsShown())
        for (const ResultView& line : results_) lines << (line.caption->text().simplified() + QLatin1Char(' ') + line.value->text());
    Button2->SetSpokenDescription(lines.isEmpty() ? QString() : resultsHeading_->text() + QStringLiteral(": ") + lines.join(QStringLiteral("; ")));
}

// The outcome of a check goes where the keyboard is: to the first wrong
// group's box after a failure, to "Zpět na zadání příkladů" once solved (the
// check button is then gone).
void TExerciseForm::showOutcomeAtFocus()
{
    if (model_.resultsShown()) {
        Button2->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const exercise::GroupState& state = model_.group(g);
        if (state.verdict != Verdict::Wrong) continue;
        groups_[g].boxes[state.checked ? state.checked - 1 : 0]->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Once solved, the view keeps its place; only where the results lie outside
// it (a page scrolled away from them on a small screen) does it move, as
// little as shows them, their left and top edges first.
void TExerciseForm::showResultsInView()
{
    QRect block = resultsHeading_->geometry();
    for (const ResultView& line : results_) block |= line.caption->geometry() | line.value->geometry();
    ensureVisible(block.right(), block.bottom(), 0, 0);
    ensureVisible(block.left(), block.top(), 0, 0);
}
