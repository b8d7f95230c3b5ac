#include "exercise_form.h"

#include <cstdio>
#include <cstdlib>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/picture_names.h"
#include "../exercise/plain_text.h"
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

    Memo1->SetSpokenName(Label1->Caption());
    app::namePictureFrames(*this);
    int row = 0;
    for (const exercise::ChoiceGroup& group : description.groups) {
        GroupView view;
        const std::string title = exercise::trimmed(named<TLabel>(group.titleLabel)->Caption());
        view.title = group.kind == exercise::GroupKind::QuantityRow ? std::to_string(++row) + ". řádek, " + title : title;
        for (int i = 0; i < exercise::kBoxesPerGroup; ++i) {
            view.boxes[i] = named<TCheckBox>(group.candidates[i].checkBox);
            // A box is named after the candidate beside it: a letter, or the
            // plain text of a symbol or formula picture.
            TControl* candidate = control(group.candidates[i].control);
            const auto* letter = dynamic_cast<TLabel*>(candidate);
            const auto* picture = dynamic_cast<TImage*>(candidate);
            view.boxes[i]->SetSpokenName(letter ? letter->Caption() : picture ? picture->SpokenName() : std::string());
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
    auto* found = dynamic_cast<Control*>(control(name));
    if (!found) {
        const std::string_view title = Frame().title;
        std::fprintf(stderr, "page %.*s: the exercise names %.*s, which its table lacks\n", static_cast<int>(title.size()),
                     title.data(), static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return found;
}

void TExerciseForm::GroupRule(TCheckBox* box)
{
    if (const auto place = model_.locate(box->Name())) model_.groupRule(place->group, place->position);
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
        for (int i = 0; i < exercise::kBoxesPerGroup; ++i) view.boxes[i]->SetChecked(state.checked == i + 1);
        view.right->SetVisible(state.verdict == Verdict::Correct);
        view.wrong->SetVisible(state.verdict == Verdict::Wrong);
    }
    const bool shown = model_.resultsShown();
    resultsHeading_->SetVisible(shown);
    for (std::size_t line = 0; line < results_.size(); ++line) {
        results_[line].caption->SetVisible(shown);
        if (!model_.valueText(line).empty()) results_[line].value->SetCaption(model_.valueText(line));
        results_[line].value->SetVisible(shown);
    }
    Button3->SetVisible(model_.checkButtonShown());
    describeForScreenReaders();
    // The page's task is its exercise, done once solved: a course's LMS
    // may record it (the page itself stays as it is).
    SetTaskDone(model_.resultsShown());
}

// The verdict of a group is part of its boxes' description, and once solved
// the results are the description of "Zpět na zadání příkladů", where the
// focus goes: a screen reader says them as the student arrives.
void TExerciseForm::describeForScreenReaders()
{
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const Verdict verdict = model_.group(g).verdict;
        const std::string text = verdict == Verdict::None
                                     ? groups_[g].title
                                     : groups_[g].title + ": " + (verdict == Verdict::Correct ? exercise_page::kRight : exercise_page::kWrong);
        for (TCheckBox* box : groups_[g].boxes) box->SetSpokenDescription(text);
    }
    std::string lines;
    if (model_.resultsShown())
        for (const ResultView& line : results_)
            lines += (lines.empty() ? "" : "; ") + exercise::simplified(line.caption->Caption()) + ' ' + line.value->Caption();
    Button2->SetSpokenDescription(lines.empty() ? std::string() : resultsHeading_->Caption() + ": " + lines);
}

// The outcome of a check goes where the keyboard is: to the first wrong
// group's box after a failure, to "Zpět na zadání příkladů" once solved (the
// check button is then gone).
void TExerciseForm::showOutcomeAtFocus()
{
    if (model_.resultsShown()) {
        Button2->SetFocus();
        return;
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const exercise::GroupState& state = model_.group(g);
        if (state.verdict != Verdict::Wrong) continue;
        groups_[g].boxes[state.checked ? state.checked - 1 : 0]->SetFocus();
        return;
    }
}

// Once solved, the view keeps its place; only where the results lie outside
// it (a page scrolled away from them on a small screen) does it move, as
// little as shows them, their left and top edges first.
void TExerciseForm::showResultsInView()
{
    std::vector<const TControl*> block{resultsHeading_};
    for (const ResultView& line : results_) {
        block.push_back(line.caption);
        block.push_back(line.value);
    }
    ShowInView(block);
}
