#pragma once
// The constant data of one exercise that drives its page model: the choice
// groups in check order and the result lines. Controls are named, never
// pointed at, so the data is plain C++ and knows nothing of windows; the
// page binds the names to its controls.
#include <array>
#include <span>
#include <string_view>

namespace exercise {

inline constexpr int kBoxesPerGroup = 5;

enum class GroupKind { QuantityRow, SolutionStep };

// One box of a choice group and the candidate that stands just right of it.
struct Candidate {
    std::string_view checkBox;  // "CheckBox19"
    std::string_view control;   // the picture frame or letter label beside it
};

struct ChoiceGroup {
    GroupKind kind;
    std::string_view titleLabel;  // the given-value label of a row, the step label of a step
    std::array<Candidate, kBoxesPerGroup> candidates;  // left to right, positions 1 to 5
    int correct;                                        // position 1 to 5 of the correct box
    std::string_view rightLabel;                        // shown when the correct box is checked
    std::string_view wrongLabel;                        // shown otherwise
};

// One line of the results block: a fixed caption and a value label whose text
// is prefix + fixed-point text of value() + suffix.
struct ResultLine {
    std::string_view captionLabel;
    std::string_view valueLabel;
    double (*value)();  // computed from the exercise's own constants only
    int decimals;
    std::string_view prefix;
    std::string_view suffix;
};

struct ExerciseDescription {
    std::span<const ChoiceGroup> groups;  // in check order
    std::string_view resultsHeading;
    std::span<const ResultLine> results;
};

}  // namespace exercise
