#pragma once
// What the three exercise pages share. A page is a view of its page model:
// every handler makes one call into the model and then refresh() copies the
// model to the controls (check boxes, verdict labels, results block, value
// labels, check button). The page classes add only their named controls, the
// control table and the exercise description.
#include <array>
#include <string>
#include <vector>

#include "../exercise/exercise_description.h"
#include "../exercise/page_model.h"
#include "../toolkit/controls.h"
#include "../toolkit/tform.h"

// Texts and fonts the three exercise pages' control tables share.
namespace exercise_page {
inline constexpr const char* kQuantityInstruction =
    "Číselné hodnotě ze zadaní přiřaďte zašktnutím check boxu příslušící značku spolehlivostní veličiny";
inline constexpr const char* kStepInstruction = "Přiřaďte jednotlivým krokům řešení vztahy";
inline constexpr const char* kRight = "SPRÁVNĚ";
inline constexpr const char* kWrong = "ŠPATNĚ";
inline constexpr const char* kResults = "Výsledky";
inline constexpr const char* kCheck = "Kontrola řešení příkladu";
inline constexpr const char* kBackToTasks = "Zpět na zadání příkladů";
inline constexpr const char* kBackToMain = "Zpět na hlavní stránku";

using toolkit::Font;
using toolkit::Ink;
inline constexpr Font kHeadingFont{16, true, Ink::Yellow};
inline constexpr Font kTaskFont{13, false, Ink::Lime};
inline constexpr Font kInstructionFont{11, true, Ink::White};
inline constexpr Font kGivenFont{13, false, Ink::White};
inline constexpr Font kLetter13{13, false, Ink::White};
inline constexpr Font kLetter13Bold{13, true, Ink::White};
inline constexpr Font kLetter15{15, false, Ink::White};
inline constexpr Font kLetter15Bold{15, true, Ink::White};
inline constexpr Font kRightFont{11, true, Ink::Yellow};
inline constexpr Font kWrongFont{11, true, Ink::Red};
inline constexpr Font kStepFont{11, false, Ink::White};
inline constexpr Font kResultsFont{11, true, Ink::Yellow};
inline constexpr Font kCaptionFont{11, false, Ink::White};
inline constexpr Font kValueFont{11, true, Ink::White};
inline constexpr Font kBoxFont = toolkit::kPageFont;
}  // namespace exercise_page

class TExerciseForm : public toolkit::TForm {
public:
    TExerciseForm(const toolkit::FormFrame& frame, std::span<const toolkit::ControlRow> controls,
                  const exercise::ExerciseDescription& description);

    // Back to the fresh state; the caller shows the page right after.
    void PageReset();
    const exercise::PageModel& model() const { return model_; }

    // The controls every exercise page has under the same names.
    toolkit::TLabel* Label1 = nullptr;   // heading
    toolkit::TMemo* Memo1 = nullptr;     // task text
    toolkit::TLabel* Label2 = nullptr;   // instruction for the quantity rows
    toolkit::TLabel* Label13 = nullptr;  // instruction for the solution steps
    toolkit::TLabel* Label29 = nullptr;  // "Výsledky"
    toolkit::TLabel* Label30 = nullptr;  // caption of result line 1
    toolkit::TLabel* Label31 = nullptr;  // value of result line 1
    toolkit::TButton* Button3 = nullptr;  // "Kontrola řešení příkladu"
    toolkit::TButton* Button2 = nullptr;  // "Zpět na zadání příkladů"
    toolkit::TButton* Button1 = nullptr;  // "Zpět na hlavní stránku"

    void Button1Click(toolkit::TObject* Sender);
    void Button2Click(toolkit::TObject* Sender);
    void Button3Click(toolkit::TObject* Sender);

protected:
    // The body of every check box's click handler.
    void GroupRule(toolkit::TCheckBox* box);

private:
    struct GroupView {
        std::array<toolkit::TCheckBox*, exercise::kBoxesPerGroup> boxes{};
        std::string title;  // "1. řádek, 24 hodin" or "1. krok", for screen readers
        toolkit::TLabel* right = nullptr;
        toolkit::TLabel* wrong = nullptr;
    };
    struct ResultView {
        toolkit::TLabel* caption = nullptr;
        toolkit::TLabel* value = nullptr;
    };

    template <class Control>
    Control* named(std::string_view name) const;
    void refresh();
    void describeForScreenReaders();
    void showOutcomeAtFocus();
    void showResultsInView();

    exercise::PageModel model_;
    std::vector<GroupView> groups_;
    toolkit::TLabel* resultsHeading_ = nullptr;
    std::vector<ResultView> results_;
};
