#pragma once
// The state of one exercise page, kept apart from any window: the checked box
// and verdict of every choice group, the two flags (results block shown,
// check button shown) and the value text of each result line. The page's
// window is a view of it and copies it to its controls after every event.
//
// The model does not know which exercise it serves; its description does.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise_description.h"

namespace exercise {

enum class Verdict { None, Correct, Wrong };
enum class PageState { Fresh, Marked, Solved };

struct GroupState {
    int checked = 0;  // 0 for none, else position 1 to 5
    Verdict verdict = Verdict::None;
};

struct BoxPlace {
    std::size_t group;
    int position;
};

class PageModel {
public:
    explicit PageModel(const ExerciseDescription& description);

    // A user's click on the box at `position` (1 to 5) of `group`: checks it
    // and clears the rest of its group, or clears it when it was checked.
    void groupRule(std::size_t group, int position);

    // Marks every group; when all are correct, writes the value texts with
    // `separator`, shows the results and hides the check button. Once solved,
    // nothing changes until the next reset.
    void solutionCheck(std::string_view separator);

    // Back to the fresh state. Value texts keep their last text (hidden).
    void pageReset();

    const ExerciseDescription& description() const { return description_; }
    std::size_t groupCount() const { return groups_.size(); }
    const GroupState& group(std::size_t index) const { return groups_.at(index); }
    bool resultsShown() const { return resultsShown_; }
    bool checkButtonShown() const { return !resultsShown_; }
    std::size_t resultCount() const { return valueTexts_.size(); }
    const std::string& valueText(std::size_t line) const { return valueTexts_.at(line); }
    PageState state() const;

    // Where a named check box sits, if it belongs to this exercise.
    std::optional<BoxPlace> locate(std::string_view checkBox) const;

    // At most one box per group; verdicts all none or all set; results shown
    // exactly when the check button is hidden, and then every verdict correct.
    bool invariantsHold() const;

private:
    const ExerciseDescription& description_;
    std::vector<GroupState> groups_;
    std::vector<std::string> valueTexts_;
    bool resultsShown_ = false;
};

}  // namespace exercise
