#include "Unit5.h"

using namespace toolkit;
using namespace exercise_page;

namespace {

constexpr FormFrame kFrame{"Form5", 75, 151, 927, 465, Ink::WindowText};
constexpr exercise::ExerciseDescription kExercise{{}, "Label29", {}};

constexpr ControlRow kControls[] = {
    {"Label1",  Kind::Label,    8,   8,  71, 20, "Zadání 3", kHeadingFont},
    {"Memo1",   Kind::Memo,    24,  32, 809, 57, "",         kTaskFont,     2},
    {"Label2",  Kind::Label,   24,  96, 569, 13, kQuantityInstruction, kInstructionFont},
    {"Label13", Kind::Label,   16, 160, 242, 13, kStepInstruction,     kInstructionFont},
    {"Label29", Kind::Label,   16, 352,  51, 13, kResults,   kResultsFont},
    {"Label30", Kind::Label,   32, 376,  26, 13, "",         kCaptionFont},
    {"Label31", Kind::Label,  136, 376,  46, 13, "Label31",  kValueFont},
    {"Button3", Kind::Button, 464, 384, 137, 33, kCheck,       kPageFont, 21},
    {"Button2", Kind::Button, 608, 384, 145, 33, kBackToTasks, kPageFont, 1},
    {"Button1", Kind::Button, 760, 384, 137, 33, kBackToMain,  kPageFont, 0},
};

}  // namespace

TForm5* Form5 = nullptr;

TForm5::TForm5() : TExerciseForm(kFrame, kControls, kExercise) {}
