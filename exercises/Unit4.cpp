/*
 * Builds the exercise 2 page from a static table of control rows and then ties its named members
 * and click handlers to those rows. The constructor hands the frame, the table and the value of
 * exercises::exercise2() to TExerciseForm. It binds each page member by the row name that matches
 * it, giving check boxes their handlers, and finally raises Image3 above an overlapping image. The
 * layout has two quantity rows for the given values, then two step rows of five equation images
 * each. Every row carries a pair of right and wrong labels.
 */
#include "Unit4.h"

#include "exercise2.h"

using namespace toolkit;
using namespace exercise_page;

namespace {

// Frame handed to TExerciseForm along with the table; its name matches the Form4 global defined
// below.
constexpr FormFrame kFrame{"Form4", 75, 151, 927, 465, Ink::WindowText};

// The mean of one restoration per 400 hours and the bound 0,96 given here are shown again as
// Label3 and Label4 in the table, so changing either number means changing both places.
constexpr const char* kTask =
    "U technické objektu, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti obnovení provouzuschopnosti dochází\n"
    " k obnovení provouschopnosti v průměru jednou za 400 hodin. Určete dobu,  tak. aby pravděpodobnost obnovení provozuschopnosti \n"
    "tohoto objektu byla větší než 0,96.  ";

// The given value "0,96" is part of the task text and keeps its comma under
// any regional settings. The boxes CheckBox1 and CheckBox2 come late in the
// focus order, after the steps' boxes.
constexpr ControlRow kControls[] = {
    // name          kind             left  top  width height text                   font              tab
    {"Label1",     Kind::Label,        8,   8,   71,  20, "Zadání 2",             kHeadingFont},
    {"Memo1",      Kind::Memo,        24,  32,  809,  57, kTask,                  kTaskFont,        2},
    {"Label2",     Kind::Label,       24,  96,  569,  13, kQuantityInstruction,   kInstructionFont},
    {"Label3",     Kind::Label,       24, 120,   57,  16, "400 hodin",            kGivenFont},
    {"CheckBox1",  Kind::CheckBox,   128, 120,   17,  17, "",                     kBoxFont,        23},
    {"Image1",     Kind::Image,      152, 120,   17,  17, "SymG"},
    {"CheckBox2",  Kind::CheckBox,   192, 120,   17,  17, "",                     kBoxFont,        22},
    {"Label6",     Kind::Label,      216, 120,    8,  16, "g",                    kLetter15},
    {"CheckBox3",  Kind::CheckBox,   264, 120,   17,  17, "",                     kBoxFont,         3},
    {"Label5",     Kind::Label,      291, 120,    5,  16, "t",                    kLetter13Bold},
    {"CheckBox4",  Kind::CheckBox,   336, 120,   17,  17, "",                     kBoxFont,         4},
    {"Image3",     Kind::Image,      360, 120,   17,  17, "SymMu"},
    {"CheckBox5",  Kind::CheckBox,   400, 120,   17,  17, "",                     kBoxFont,         5},
    {"Image4",     Kind::Image,      425, 120,   15,  17, "SymTo"},
    {"Label15",    Kind::Label,      504, 120,   59,  13, kRight,                 kRightFont},
    {"Label16",    Kind::Label,      584, 120,   50,  13, kWrong,                 kWrongFont},
    {"Label4",     Kind::Label,       24, 136,   24,  16, "0,96",                 kGivenFont},
    {"CheckBox6",  Kind::CheckBox,   128, 136,   17,  17, "",                     kBoxFont,         6},
    {"Image8",     Kind::Image,      153, 136,   15,  17, "SymSmallG"},
    {"CheckBox7",  Kind::CheckBox,   192, 136,   17,  17, "",                     kBoxFont,         7},
    {"Label7",     Kind::Label,      216, 136,    3,  16, "t",                    kLetter13},
    {"CheckBox8",  Kind::CheckBox,   264, 136,   17,  17, "",                     kBoxFont,         8},
    {"Label11",    Kind::Label,      288, 136,   12,  16, "G",                    kLetter15Bold},
    {"CheckBox9",  Kind::CheckBox,   336, 136,   17,  17, "",                     kBoxFont,         9},
    {"Image7",     Kind::Image,      360, 136,   17,  17, "SymTo"},
    {"CheckBox10", Kind::CheckBox,   400, 136,   17,  17, "",                     kBoxFont,        10},
    {"Image2",     Kind::Image,      424, 136,   17,  25, "SymMu"},
    {"Label17",    Kind::Label,      504, 140,   59,  13, kRight,                 kRightFont},
    {"Label18",    Kind::Label,      584, 140,   50,  13, kWrong,                 kWrongFont},
    {"Label13",    Kind::Label,       16, 160,  242,  13, kStepInstruction,       kInstructionFont},
    {"Label14",    Kind::Label,       24, 184,   33,  13, "1. krok",              kStepFont},
    {"CheckBox16", Kind::CheckBox,    40, 208,   17,  17, "",                     kBoxFont,        11},
    {"Image9",     Kind::Image,       64, 200,  105,  33, "EqRepairDensity"},
    {"CheckBox17", Kind::CheckBox,   208, 208,   17,  17, "",                     kBoxFont,        12},
    {"Image10",    Kind::Image,      232, 192,   65,  57, "EqMuFromTo"},
    {"CheckBox18", Kind::CheckBox,   312, 208,   17,  17, "",                     kBoxFont,        13},
    {"Image11",    Kind::Image,      336, 192,  145,  49, "EqMuFromCdf"},
    {"CheckBox19", Kind::CheckBox,   496, 208,   17,  17, "",                     kBoxFont,        14},
    {"Image12",    Kind::Image,      520, 200,  121,  41, "EqRepairCdf"},
    {"CheckBox20", Kind::CheckBox,   656, 208,   17,  17, "",                     kBoxFont,        15},
    {"Image13",    Kind::Image,      680, 192,   73,  49, "EqToFromMu"},
    {"Label21",    Kind::Label,      832, 200,   59,  13, kRight,                 kRightFont},
    {"Label22",    Kind::Label,      834, 222,   50,  13, kWrong,                 kWrongFont},
    {"Label23",    Kind::Label,       24, 264,   33,  13, "2. krok",              kStepFont},
    {"CheckBox21", Kind::CheckBox,    40, 288,   17,  17, "",                     kBoxFont,        16},
    {"Image14",    Kind::Image,       64, 280,  121,  41, "EqRepairCdf"},
    {"CheckBox22", Kind::CheckBox,   200, 288,   17,  17, "",                     kBoxFont,        17},
    {"Image15",    Kind::Image,      224, 272,   65,  49, "EqToFromMu"},
    {"CheckBox23", Kind::CheckBox,   304, 288,   17,  17, "",                     kBoxFont,        18},
    {"Image16",    Kind::Image,      328, 272,  137,  49, "EqTimeAtMost"},
    {"CheckBox24", Kind::CheckBox,   480, 288,   17,  17, "",                     kBoxFont,        19},
    {"Image17",    Kind::Image,      504, 280,  105,  33, "EqRepairDensity"},
    {"CheckBox25", Kind::CheckBox,   624, 288,   17,  17, "",                     kBoxFont,        20},
    {"Image18",    Kind::Image,      648, 272,  145,  49, "EqTimeAtLeast"},
    {"Label24",    Kind::Label,      832, 280,   59,  13, kRight,                 kRightFont},
    {"Label25",    Kind::Label,      832, 304,   50,  13, kWrong,                 kWrongFont},
    {"Label29",    Kind::Label,       16, 352,   51,  13, kResults,               kResultsFont},
    {"Label30",    Kind::Label,       32, 376,   26,  13, "Doba",                 kCaptionFont},
    {"Label31",    Kind::Label,      136, 376,   46,  13, "Label31",              kValueFont},
    {"Button3",    Kind::Button,     464, 384,  137,  33, kCheck,                 kPageFont,       21},
    {"Button2",    Kind::Button,     608, 384,  145,  33, kBackToTasks,           kPageFont,        1},
    {"Button1",    Kind::Button,     760, 384,  137,  33, kBackToMain,            kPageFont,        0},
};

}  // namespace

// Defined null here and never assigned by the constructor below, so it stays null until a created
// page is stored in it.
TForm4* Form4 = nullptr;

// C++ builds the base from kFrame and kControls before this body runs, so the controls already
// exist when the binds below look them up by their row names.
TForm4::TForm4() : TExerciseForm(kFrame, kControls, exercises::exercise2())
{
    // Binds run in table order and cover only rows that have a member in Unit4.h. The heading,
    // task memo, instruction and result labels and the three buttons are not bound here.
    bind(Label3, "Label3");
    // Each check box is bound with the click handler of its own number. In the table CheckBox1 has
    // tab 23 and CheckBox2 has tab 22, the two highest values, so focus reaches CheckBox2 and then
    // CheckBox1 only after Button3 at 21.
    bind(CheckBox1, "CheckBox1", &TForm4::CheckBox1Click);
    bind(Image1, "Image1");
    bind(CheckBox2, "CheckBox2", &TForm4::CheckBox2Click);
    bind(Label6, "Label6");
    bind(CheckBox3, "CheckBox3", &TForm4::CheckBox3Click);
    bind(Label5, "Label5");
    bind(CheckBox4, "CheckBox4", &TForm4::CheckBox4Click);
    bind(Image3, "Image3");
    bind(CheckBox5, "CheckBox5", &TForm4::CheckBox5Click);
    bind(Image4, "Image4");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    // This is the second quantity row, for the given 0,96. Its boxes sit at the same x positions
    // as the first row's (128, 192, 264, 336, 400), but the symbols beside them come in another
    // order: SymMu is fourth in the first row (Image3) and fifth here (Image2), while SymTo is
    // fifth there (Image4) and fourth here (Image7).
    bind(Label4, "Label4");
    bind(CheckBox6, "CheckBox6", &TForm4::CheckBox6Click);
    bind(Image8, "Image8");
    bind(CheckBox7, "CheckBox7", &TForm4::CheckBox7Click);
    bind(Label7, "Label7");
    bind(CheckBox8, "CheckBox8", &TForm4::CheckBox8Click);
    bind(Label11, "Label11");
    bind(CheckBox9, "CheckBox9", &TForm4::CheckBox9Click);
    bind(Image7, "Image7");
    bind(CheckBox10, "CheckBox10", &TForm4::CheckBox10Click);
    bind(Image2, "Image2");
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    // Step 1 pairs each box with one equation image, from CheckBox16 with Image9 through
    // CheckBox20 with Image13; Label21 and Label22 hold the step's right and wrong texts.
    bind(Label14, "Label14");
    bind(CheckBox16, "CheckBox16", &TForm4::CheckBox16Click);
    bind(Image9, "Image9");
    bind(CheckBox17, "CheckBox17", &TForm4::CheckBox17Click);
    bind(Image10, "Image10");
    bind(CheckBox18, "CheckBox18", &TForm4::CheckBox18Click);
    bind(Image11, "Image11");
    bind(CheckBox19, "CheckBox19", &TForm4::CheckBox19Click);
    bind(Image12, "Image12");
    bind(CheckBox20, "CheckBox20", &TForm4::CheckBox20Click);
    bind(Image13, "Image13");
    bind(Label21, "Label21");
    bind(Label22, "Label22");
    // Step 2 reuses pictures from step 1 (EqRepairCdf, EqToFromMu, EqRepairDensity), but each
    // appears as a separate image control, so every box still sits beside its own control.
    bind(Label23, "Label23");
    bind(CheckBox21, "CheckBox21", &TForm4::CheckBox21Click);
    bind(Image14, "Image14");
    bind(CheckBox22, "CheckBox22", &TForm4::CheckBox22Click);
    bind(Image15, "Image15");
    bind(CheckBox23, "CheckBox23", &TForm4::CheckBox23Click);
    bind(Image16, "Image16");
    bind(CheckBox24, "CheckBox24", &TForm4::CheckBox24Click);
    bind(Image17, "Image17");
    bind(CheckBox25, "CheckBox25", &TForm4::CheckBox25Click);
    bind(Image18, "Image18");
    bind(Label24, "Label24");
    bind(Label25, "Label25");

    // Image3's last row is Image7's first; Image3 stays on top so that its μ
    // loses only the rows below its own 17.
    Image3->BringToFront();
}
