/*
 * Holds the checked box and verdict of each group, the result value texts and one solved flag, all
 * checked against a referenced ExerciseDescription. groupRule changes only checked boxes.
 * solutionCheck sets verdicts and, only when all are right, fills the texts and sets the flag. The
 * flag then blocks further checks until pageReset clears groups and flag. state() and
 * invariantsHold() derive everything from these fields. The description is held by reference, so
 * it must outlive the model and its copies.
 */
#include "page_model.h"

#include <algorithm>

#include "fixed_point.h"

namespace exercise {

namespace {
constexpr int kMinimumWidth = 4;  // every result pattern is %4.nf
}

// Sizes both vectors from the description; every group starts unchecked with no verdict.
PageModel::PageModel(const ExerciseDescription& description)
    : description_(description),
      groups_(description.groups.size()),
      valueTexts_(description.results.size())
{
}

void PageModel::groupRule(std::size_t group, int position)
{
    // Out-of-range groups or positions are ignored, and 0 is never taken as a click.
    if (group >= groups_.size() || position < 1 || position > kBoxesPerGroup) return;
    GroupState& g = groups_[group];
    // Clicking the checked position clears it (2 then 2 gives 0); any other position replaces it
    // (2 then 3 gives 3). This is how each group keeps at most one box.
    g.checked = g.checked == position ? 0 : position;
}

void PageModel::solutionCheck(std::string_view separator)
{
    // When solved, the call does nothing, so verdicts and texts stay as they were.
    if (resultsShown_) return;
    bool allCorrect = true;
    // Every group gets a verdict, even after a wrong one, so the page can mark them all. groups_
    // was sized from description_.groups, so the index fits both.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const bool right = groups_[i].checked == description_.groups[i].correct;
        groups_[i].verdict = right ? Verdict::Correct : Verdict::Wrong;
        allCorrect = allCorrect && right;
    }
    // On a wrong answer, the texts and the flag are left as they were.
    if (!allCorrect) return;
    for (std::size_t line = 0; line < valueTexts_.size(); ++line) {
        const ResultLine& r = description_.results[line];
        valueTexts_[line] = std::string(r.prefix) + fixedPointText(r.value(), r.decimals, kMinimumWidth, separator) +
                            std::string(r.suffix);
    }
    resultsShown_ = true;
}

void PageModel::pageReset()
{
    // Value texts are not cleared here.
    for (GroupState& g : groups_) g = GroupState{};
    resultsShown_ = false;
}

PageState PageModel::state() const
{
    // Solved is tested first, so it wins over the verdicts.
    if (resultsShown_) return PageState::Solved;
    const bool anyVerdict =
        std::any_of(groups_.begin(), groups_.end(), [](const GroupState& g) { return g.verdict != Verdict::None; });
    return anyVerdict ? PageState::Marked : PageState::Fresh;
}

// Linear scan in group order; it returns a 1-based position, and on a duplicate name the first
// match wins.
std::optional<BoxPlace> PageModel::locate(std::string_view checkBox) const
{
    for (std::size_t g = 0; g < description_.groups.size(); ++g) {
        const auto& candidates = description_.groups[g].candidates;
        for (int p = 0; p < kBoxesPerGroup; ++p)
            if (candidates[p].checkBox == checkBox) return BoxPlace{g, p + 1};
    }
    return std::nullopt;
}

bool PageModel::invariantsHold() const
{
    const auto none = std::count_if(groups_.begin(), groups_.end(),
                                    [](const GroupState& g) { return g.verdict == Verdict::None; });
    // Either all groups have no verdict or none of them do.
    if (none != 0 && none != static_cast<long>(groups_.size())) return false;
    for (const GroupState& g : groups_)
        if (g.checked < 0 || g.checked > kBoxesPerGroup) return false;
    if (resultsShown_) {
        for (const GroupState& g : groups_)
            if (g.verdict != Verdict::Correct) return false;
    }
    return true;
}

}  // namespace exercise
