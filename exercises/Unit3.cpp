/*
 * Builds the exercise page Form3 from constant data: kFrame for the page frame, kTask for the task
 * text, and kControls listing every control with its name, kind, left, top, width, height, text,
 * font and tab place. The TForm3 constructor passes the frame, the table and
 * exercises::exercise1() to TExerciseForm. It then binds controls by name to TForm3 members, the
 * check boxes with their click handlers. The name strings in the bind calls, in the table and in
 * the exercise's description have to agree, because names are the only link between them.
 */
#include "Unit3.h"

#include "exercise1.h"

using namespace toolkit;
using namespace exercise_page;

namespace {

// Its first field matches the global Form3 below. The table's controls reach at most 897 pixels
// across (Button1, 760 + 137) and 457 down (the buttons, 424 + 33).
constexpr FormFrame kFrame{"Form3", 76, 147, 929, 496, Ink::WindowText};

// Two adjacent literals joined into one text; the "\n" ending the first puts a line break into
// Memo1. Its given values, 24 hours and 70 %, reappear as the row labels Label3 ("24 hodin") and
// Label4 ("70%").
constexpr const char* kTask =
    "Určete ukazatele opravitelnosti intenzitu obnov a střední dobu obnovení provozuschopnosti technologického zařízení za předpokladu \n"
    "platnosti exponenciálního zákona, jestliže jsou obnovy provozuschopnosti zařízení po poruše realizovány v 70 % případů do 24 hodin.";

// Rows run by top, then left, not by group. The tab column is the keyboard order: Button1 0,
// Button2 1, Memo1 2, CheckBox1 to CheckBox10 3 to 12, CheckBox16 to CheckBox25 13 to 22, Button3
// 23. For an Image row the text is a picture catalogue id, which PictureFrame takes from row.text.
// Each choice row has a kRight and a kWrong label at its right end: Label15/16 at top 136,
// Label17/18 at 156, and Label21/22 and Label24/25 beside the two steps.
constexpr ControlRow kControls[] = {
    // name          kind             left  top  width height text                                            font              tab
    {"Label1",     Kind::Label,        8,   8,   71,  20, "Zadání 1",                                      kHeadingFont},
    {"Memo1",      Kind::Memo,        48,  40,  809,  49, kTask,                                           kTaskFont,        2},
    {"Label2",     Kind::Label,       24, 112,  569,  13, kQuantityInstruction,                            kInstructionFont},
    {"Label3",     Kind::Label,       24, 136,   50,  16, "24 hodin",                                      kGivenFont},
    {"CheckBox1",  Kind::CheckBox,   128, 136,   17,  17, "",                                              kBoxFont,         3},
    {"Image1",     Kind::Image,      152, 136,   17,  17, "SymG"},
    {"CheckBox2",  Kind::CheckBox,   192, 136,   17,  17, "",                                              kBoxFont,         4},
    {"Label6",     Kind::Label,      216, 136,    3,  16, "t",                                             kLetter15},
    {"CheckBox3",  Kind::CheckBox,   264, 136,   17,  17, "",                                              kBoxFont,         5},
    {"Image2",     Kind::Image,      288, 136,   17,  17, "SymTo"},
    {"CheckBox4",  Kind::CheckBox,   336, 136,   17,  17, "",                                              kBoxFont,         6},
    {"Image3",     Kind::Image,      360, 136,   17,  17, "SymMu"},
    {"CheckBox5",  Kind::CheckBox,   400, 136,   17,  17, "",                                              kBoxFont,         7},
    {"Image4",     Kind::Image,      425, 136,   15,  17, "SymAlpha"},
    {"Label15",    Kind::Label,      504, 136,   59,  13, kRight,                                          kRightFont},
    {"Label16",    Kind::Label,      584, 136,   50,  13, kWrong,                                          kWrongFont},
    {"Label4",     Kind::Label,       24, 152,   26,  16, "70%",                                           kGivenFont},
    {"CheckBox6",  Kind::CheckBox,   128, 152,   17,  17, "",                                              kBoxFont,         8},
    {"Image8",     Kind::Image,      153, 152,   15,  17, "SymLambda"},
    {"CheckBox7",  Kind::CheckBox,   192, 152,   17,  17, "",                                              kBoxFont,         9},
    {"Image7",     Kind::Image,      216, 152,   17,  17, "SymMu"},
    {"CheckBox8",  Kind::CheckBox,   264, 152,   17,  17, "",                                              kBoxFont,        10},
    {"Label11",    Kind::Label,      288, 152,   10,  16, "g",                                             kLetter15Bold},
    {"CheckBox9",  Kind::CheckBox,   336, 152,   17,  17, "",                                              kBoxFont,        11},
    {"Label7",     Kind::Label,      368, 152,    3,  16, "t",                                             kLetter13},
    {"CheckBox10", Kind::CheckBox,   400, 152,   17,  17, "",                                              kBoxFont,        12},
    {"Label10",    Kind::Label,      424, 152,   10,  16, "G",                                             kLetter13},
    {"Label17",    Kind::Label,      504, 156,   59,  13, kRight,                                          kRightFont},
    {"Label18",    Kind::Label,      584, 156,   50,  13, kWrong,                                          kWrongFont},
    {"Label13",    Kind::Label,       16, 200,  242,  13, kStepInstruction,                                kInstructionFont},
    {"Label14",    Kind::Label,       24, 224,   33,  13, "1. krok",                                       kStepFont},
    {"Image9",     Kind::Image,       64, 232,   65,  57, "EqMuFromTo"},
    {"Image12",    Kind::Image,      480, 232,  129,  49, "EqMuFromCdf"},
    {"Image13",    Kind::Image,      656, 232,   65,  57, "EqToFromMu"},
    {"Image10",    Kind::Image,      168, 240,  137,  41, "EqRepairCdf"},
    {"Image11",    Kind::Image,      336, 240,  105,  33, "EqRepairDensity"},
    {"Label21",    Kind::Label,      832, 240,   59,  13, kRight,                                          kRightFont},
    {"CheckBox16", Kind::CheckBox,    40, 248,   17,  17, "",                                              kBoxFont,        13},
    {"CheckBox17", Kind::CheckBox,   144, 248,   17,  17, "",                                              kBoxFont,        14},
    {"CheckBox18", Kind::CheckBox,   312, 248,   17,  17, "",                                              kBoxFont,        15},
    {"CheckBox19", Kind::CheckBox,   456, 248,   17,  17, "",                                              kBoxFont,        16},
    {"CheckBox20", Kind::CheckBox,   632, 248,   17,  17, "",                                              kBoxFont,        17},
    {"Label22",    Kind::Label,      834, 262,   50,  13, kWrong,                                          kWrongFont},
    {"Label23",    Kind::Label,       24, 304,   33,  13, "2. krok",                                       kStepFont},
    {"Image15",    Kind::Image,      224, 312,   65,  49, "EqToFromMu"},
    {"Image17",    Kind::Image,      480, 312,  137,  41, "EqMuFromCdf"},
    {"Image18",    Kind::Image,      656, 312,   65,  57, "EqMuFromTo"},
    {"Image14",    Kind::Image,       64, 320,  121,  33, "EqRepairCdf"},
    {"Image16",    Kind::Image,      328, 320,  105,  33, "EqRepairDensity"},
    {"Label24",    Kind::Label,      832, 320,   59,  13, kRight,                                          kRightFont},
    {"CheckBox21", Kind::CheckBox,    40, 328,   17,  17, "",                                              kBoxFont,        18},
    {"CheckBox22", Kind::CheckBox,   200, 328,   17,  17, "",                                              kBoxFont,        19},
    {"CheckBox23", Kind::CheckBox,   304, 328,   17,  17, "",                                              kBoxFont,        20},
    {"CheckBox24", Kind::CheckBox,   456, 328,   17,  17, "",                                              kBoxFont,        21},
    {"CheckBox25", Kind::CheckBox,   632, 328,   17,  17, "",                                              kBoxFont,        22},
    {"Label25",    Kind::Label,      832, 344,   50,  13, kWrong,                                          kWrongFont},
    {"Label29",    Kind::Label,       24, 384,   51,  13, kResults,                                        kResultsFont},
    {"Label30",    Kind::Label,       24, 408,   85,  13, "Intenzita obnov = ",                            kCaptionFont},
    {"Label31",    Kind::Label,      240, 408,   46,  13, "Label31",                                       kValueFont},
    {"Button3",    Kind::Button,     464, 424,  137,  33, kCheck,                                          kPageFont,       23},
    {"Button2",    Kind::Button,     608, 424,  145,  33, kBackToTasks,                                    kPageFont,        1},
    {"Button1",    Kind::Button,     760, 424,  137,  33, kBackToMain,                                     kPageFont,        0},
    {"Label32",    Kind::Label,       24, 432,  214,  13, "Střední doba obnovení provozuschopnosti = ",    kCaptionFont},
    {"Label33",    Kind::Label,      240, 432,   46,  13, "Label33",                                       kValueFont},
};

}  // namespace

// Null until a page object is made; bench/startup_phases.cpp passes it to application.CreateForm,
// as it does Form1, Form2, Form4 and Form5.
TForm3* Form3 = nullptr;

// The description passed here is the one whose groups name these check boxes;
// bench/page_operations.cpp locates CheckBox25 in the same exercise1 description.
TForm3::TForm3() : TExerciseForm(kFrame, kControls, exercises::exercise1())
{
    // The string is the kControls row name the member is bound to. The compiler does not compare
    // the two, so a renamed row needs this string changed too.
    bind(Label3, "Label3");
    // Check boxes get their own TForm3 click handler as the third argument; labels and picture
    // frames are bound without one.
    bind(CheckBox1, "CheckBox1", &TForm3::CheckBox1Click);
    // Image1 is 17 by 17 pixels in the table, but SymG is 20 by 18 in the catalogue. A picture
    // frame never scales, so SymG's right 3 columns and bottom row are cut.
    bind(Image1, "Image1");
    bind(CheckBox2, "CheckBox2", &TForm3::CheckBox2Click);
    // Label6, the letter candidate "t", starts 24 pixels right of CheckBox2 (192 to 216). That
    // spacing pairs most boxes with their candidate.
    bind(Label6, "Label6");
    bind(CheckBox3, "CheckBox3", &TForm3::CheckBox3Click);
    bind(Image2, "Image2");
    bind(CheckBox4, "CheckBox4", &TForm3::CheckBox4Click);
    bind(Image3, "Image3");
    bind(CheckBox5, "CheckBox5", &TForm3::CheckBox5Click);
    // Image4 starts 25 pixels right of CheckBox5 (400 to 425), as Image8 does of CheckBox6; Label7
    // starts 32 right of CheckBox9.
    bind(Image4, "Image4");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    // Label4 ("70%") heads the second row, CheckBox6 to CheckBox10 at top 152. Its right and wrong
    // labels Label17 and Label18 sit 4 pixels lower, at 156.
    bind(Label4, "Label4");
    bind(CheckBox6, "CheckBox6", &TForm3::CheckBox6Click);
    bind(Image8, "Image8");
    bind(CheckBox7, "CheckBox7", &TForm3::CheckBox7Click);
    bind(Image7, "Image7");
    bind(CheckBox8, "CheckBox8", &TForm3::CheckBox8Click);
    bind(Label11, "Label11");
    bind(CheckBox9, "CheckBox9", &TForm3::CheckBox9Click);
    bind(Label7, "Label7");
    bind(CheckBox10, "CheckBox10", &TForm3::CheckBox10Click);
    bind(Label10, "Label10");
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    // Label14 ("1. krok") heads the first step. The step's five formula pictures follow, bound in
    // table order, not left to right.
    bind(Label14, "Label14");
    // Image9 is 65 by 57 for EqMuFromTo's 51 by 45, so the page shows to the right of and below
    // the picture.
    bind(Image9, "Image9");
    bind(Image12, "Image12");
    bind(Image13, "Image13");
    bind(Image10, "Image10");
    bind(Image11, "Image11");
    bind(Label21, "Label21");
    // CheckBox16 to CheckBox20 are the first step's boxes at top 248, left 40, 144, 312, 456 and
    // 632. Each has its formula picture 24 pixels to its right: Image9, Image10, Image11, Image12
    // and Image13.
    bind(CheckBox16, "CheckBox16", &TForm3::CheckBox16Click);
    bind(CheckBox17, "CheckBox17", &TForm3::CheckBox17Click);
    bind(CheckBox18, "CheckBox18", &TForm3::CheckBox18Click);
    bind(CheckBox19, "CheckBox19", &TForm3::CheckBox19Click);
    bind(CheckBox20, "CheckBox20", &TForm3::CheckBox20Click);
    bind(Label22, "Label22");
    // Label23 ("2. krok") heads the second step. Its pictures Image14 to Image18 show the same
    // five formulas as the first step, in another order from left to right.
    bind(Label23, "Label23");
    bind(Image15, "Image15");
    bind(Image17, "Image17");
    bind(Image18, "Image18");
    bind(Image14, "Image14");
    bind(Image16, "Image16");
    bind(Label24, "Label24");
    // CheckBox21 to CheckBox25 sit at top 328, left 40, 200, 304, 456 and 632, so CheckBox25 is
    // the rightmost box of the second step.
    bind(CheckBox21, "CheckBox21", &TForm3::CheckBox21Click);
    bind(CheckBox22, "CheckBox22", &TForm3::CheckBox22Click);
    bind(CheckBox23, "CheckBox23", &TForm3::CheckBox23Click);
    bind(CheckBox24, "CheckBox24", &TForm3::CheckBox24Click);
    bind(CheckBox25, "CheckBox25", &TForm3::CheckBox25Click);
    bind(Label25, "Label25");
    // Label32 is the caption "Střední doba obnovení provozuschopnosti = " of the result line at
    // top 432; Label33, at left 240, is the value label beside it.
    bind(Label32, "Label32");
    bind(Label33, "Label33");
}
