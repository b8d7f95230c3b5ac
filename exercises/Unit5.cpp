/*
 * Builds the exercise 3 page from a static table of control rows and then binds the page's members
 * and check box handlers to those rows by name. The constructor passes the frame, the table and
 * the value of exercises::exercise3() to TExerciseForm, then binds in table order. The layout is
 * one quantity row of five symbol boxes for the given density, three step rows of five equation
 * images each, right and wrong labels on every row, a results area and three buttons. Unlike the
 * exercise 2 page, no control is reordered after binding.
 */
#include "Unit5.h"

#include "exercise3.h"

using namespace toolkit;
using namespace exercise_page;

namespace {

// Frame for this page, handed to TExerciseForm together with the table; its name matches the Form5
// global below.
constexpr FormFrame kFrame{"Form5", 52, 145, 926, 537, Ink::WindowText};

// The task gives the density as 0,0001818 [1/h] with a decimal comma, while Label3 repeats it as
// 0.0001818 [1/h], so any change to the value has to be made in both places.
constexpr const char* kTask =
    "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do obnovení provozuschopnosti stanovte intenzitu \n"
    "obnov, jestliže pro čas rovný střední hodnotě obnovení provozuschopnosti je hustota obnov tohoto objektu rovna  0,0001818 [1/h].";

// The positive verdict of step 3 is written with a plain A.
constexpr const char* kRightStep3 = "SPRAVNĚ";

// Tab order runs down the page: Button1 is 0, Button2 is 1 and Memo1 is 2. The quantity boxes take
// 3 to 7, and the boxes of steps 1, 2 and 3 take 8 to 12, 13 to 17 and 18 to 22. Button3 comes
// last at 23. The only rows without a tab value are labels and images. Step 3's right text is
// kRightStep3 instead of the shared kRight.
constexpr ControlRow kControls[] = {
    // name          kind             left  top  width height text                                            font              tab
    {"Label1",     Kind::Label,        8,   8,   71,  20, "Zadání 3",                                      kHeadingFont},
    {"Memo1",      Kind::Memo,        40,  32,  801,  49, kTask,                                           kTaskFont,        2},
    {"Label2",     Kind::Label,       24, 112,  569,  13, kQuantityInstruction,                            kInstructionFont},
    {"Label3",     Kind::Label,       24, 136,   90,  16, "0.0001818 [1/h]",                               kGivenFont},
    {"CheckBox1",  Kind::CheckBox,   128, 136,   17,  17, "",                                              kBoxFont,         3},
    {"Image1",     Kind::Image,      152, 136,   17,  17, "SymG"},
    {"CheckBox2",  Kind::CheckBox,   192, 136,   17,  17, "",                                              kBoxFont,         4},
    {"Label6",     Kind::Label,      216, 136,    3,  16, "t",                                             kLetter15},
    {"CheckBox3",  Kind::CheckBox,   264, 136,   17,  17, "",                                              kBoxFont,         5},
    {"Image2",     Kind::Image,      288, 136,   17,  17, "SymTo"},
    {"CheckBox4",  Kind::CheckBox,   336, 136,   17,  17, "",                                              kBoxFont,         6},
    {"Image3",     Kind::Image,      360, 136,   17,  17, "SymMu"},
    {"CheckBox5",  Kind::CheckBox,   400, 136,   17,  17, "",                                              kBoxFont,         7},
    {"Label11",    Kind::Label,      424, 136,   10,  16, "g",                                             kLetter15Bold},
    {"Label15",    Kind::Label,      504, 136,   59,  13, kRight,                                          kRightFont},
    {"Label16",    Kind::Label,      584, 136,   50,  13, kWrong,                                          kWrongFont},
    {"Label13",    Kind::Label,       16, 176,  242,  13, kStepInstruction,                                kInstructionFont},
    {"Label14",    Kind::Label,       24, 200,   33,  13, "1. krok",                                       kStepFont},
    {"CheckBox16", Kind::CheckBox,    40, 224,   17,  17, "",                                              kBoxFont,         8},
    {"Image9",     Kind::Image,       64, 208,  129,  57, "EqMuFromCdf"},
    {"CheckBox17", Kind::CheckBox,   216, 224,   17,  17, "",                                              kBoxFont,         9},
    {"Image10",    Kind::Image,      240, 216,   57,  33, "EqTEqualsTo"},
    {"CheckBox18", Kind::CheckBox,   328, 224,   17,  17, "",                                              kBoxFont,        10},
    {"Image11",    Kind::Image,      352, 208,   65,  57, "EqMuFromTo"},
    {"CheckBox19", Kind::CheckBox,   432, 224,   17,  17, "",                                              kBoxFont,        11},
    {"Image12",    Kind::Image,      464, 208,   73,  49, "EqToFromMu"},
    {"CheckBox20", Kind::CheckBox,   568, 224,   17,  17, "",                                              kBoxFont,        12},
    {"Image13",    Kind::Image,      592, 216,  129,  33, "EqRepairDensity"},
    {"Label21",    Kind::Label,      800, 216,   59,  13, kRight,                                          kRightFont},
    {"Label22",    Kind::Label,      802, 238,   50,  13, kWrong,                                          kWrongFont},
    {"Label23",    Kind::Label,       24, 280,   33,  13, "2. krok",                                       kStepFont},
    {"CheckBox21", Kind::CheckBox,    40, 304,   17,  17, "",                                              kBoxFont,        13},
    {"Image14",    Kind::Image,       64, 296,  121,  33, "EqRepairCdf"},
    {"CheckBox22", Kind::CheckBox,   208, 304,   17,  17, "",                                              kBoxFont,        14},
    {"Image15",    Kind::Image,      232, 288,  113,  49, "EqRepairRate"},
    {"CheckBox23", Kind::CheckBox,   352, 304,   17,  17, "",                                              kBoxFont,        15},
    {"Image16",    Kind::Image,      376, 296,  113,  33, "EqRepairDensity"},
    {"CheckBox24", Kind::CheckBox,   504, 304,   17,  17, "",                                              kBoxFont,        16},
    {"Image17",    Kind::Image,      536, 288,   65,  49, "EqMuFromTo"},
    {"CheckBox25", Kind::CheckBox,   624, 304,   17,  17, "",                                              kBoxFont,        17},
    {"Image18",    Kind::Image,      648, 288,   65,  41, "EqToFromMu"},
    {"Label24",    Kind::Label,      800, 296,   59,  13, kRight,                                          kRightFont},
    {"Label25",    Kind::Label,      800, 320,   50,  13, kWrong,                                          kWrongFont},
    {"Label26",    Kind::Label,       24, 352,   33,  13, "3. krok",                                       kStepFont},
    {"CheckBox26", Kind::CheckBox,    40, 384,   17,  17, "",                                              kBoxFont,        18},
    {"Image19",    Kind::Image,       72, 368,   65,  49, "EqMuFromTo"},
    {"CheckBox27", Kind::CheckBox,   176, 384,   17,  17, "",                                              kBoxFont,        19},
    {"Image20",    Kind::Image,      200, 376,  105,  33, "EqRepairDensity"},
    {"CheckBox28", Kind::CheckBox,   336, 384,   17,  17, "",                                              kBoxFont,        20},
    {"Image21",    Kind::Image,      360, 376,  121,  41, "EqRepairCdf"},
    {"CheckBox29", Kind::CheckBox,   504, 384,   17,  17, "",                                              kBoxFont,        21},
    {"Image22",    Kind::Image,      528, 368,   89,  57, "EqMuFromDensity"},
    {"CheckBox30", Kind::CheckBox,   648, 384,   17,  17, "",                                              kBoxFont,        22},
    {"Image23",    Kind::Image,      672, 368,   65,  57, "EqToFromMu"},
    {"Label27",    Kind::Label,      800, 376,   59,  13, kRightStep3,                                     kRightFont},
    {"Label28",    Kind::Label,      800, 400,   50,  13, kWrong,                                          kWrongFont},
    {"Label29",    Kind::Label,       24, 432,   51,  13, kResults,                                        kResultsFont},
    {"Label30",    Kind::Label,       24, 456,   88,  13, "Intenzita obnov  = ",                           kCaptionFont},
    {"Label31",    Kind::Label,      240, 456,   46,  13, "Label31",                                       kValueFont},
    {"Button3",    Kind::Button,     464, 464,  137,  33, kCheck,                                          kPageFont,       23},
    {"Button2",    Kind::Button,     608, 464,  145,  33, kBackToTasks,                                    kPageFont,        1},
    {"Button1",    Kind::Button,     760, 464,  137,  33, kBackToMain,                                     kPageFont,        0},
};

}  // namespace

// Starts null, and the constructor below does not set it.
TForm5* Form5 = nullptr;

// The base is built from kFrame and kControls before this body runs, so every bind finds its named
// row. The body consists only of binds and raises no control, unlike the exercise 2 page.
TForm5::TForm5() : TExerciseForm(kFrame, kControls, exercises::exercise3())
{
    // This is the only quantity row. Its given value is Label3, and boxes 1 to 5 sit at x 128,
    // 192, 264, 336 and 400. Each box is followed by its symbol (Image1, Label6, Image2, Image3,
    // Label11), and the row ends with the verdict labels Label15 and Label16.
    bind(Label3, "Label3");
    // Each box gets the TForm5 handler of its own number; as declared in Unit5.h, those handlers
    // pass the box to GroupRule.
    bind(CheckBox1, "CheckBox1", &TForm5::CheckBox1Click);
    bind(Image1, "Image1");
    bind(CheckBox2, "CheckBox2", &TForm5::CheckBox2Click);
    bind(Label6, "Label6");
    bind(CheckBox3, "CheckBox3", &TForm5::CheckBox3Click);
    bind(Image2, "Image2");
    bind(CheckBox4, "CheckBox4", &TForm5::CheckBox4Click);
    bind(Image3, "Image3");
    bind(CheckBox5, "CheckBox5", &TForm5::CheckBox5Click);
    bind(Label11, "Label11");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    // Step 1 binds CheckBox16 to CheckBox20, each just before its image from Image9 to Image13,
    // followed by the step's verdict labels Label21 and Label22.
    bind(Label14, "Label14");
    bind(CheckBox16, "CheckBox16", &TForm5::CheckBox16Click);
    bind(Image9, "Image9");
    bind(CheckBox17, "CheckBox17", &TForm5::CheckBox17Click);
    bind(Image10, "Image10");
    bind(CheckBox18, "CheckBox18", &TForm5::CheckBox18Click);
    bind(Image11, "Image11");
    bind(CheckBox19, "CheckBox19", &TForm5::CheckBox19Click);
    bind(Image12, "Image12");
    bind(CheckBox20, "CheckBox20", &TForm5::CheckBox20Click);
    bind(Image13, "Image13");
    bind(Label21, "Label21");
    bind(Label22, "Label22");
    // Step 2 repeats three pictures from step 1 (EqRepairDensity, EqMuFromTo, EqToFromMu) as the
    // separate controls Image16, Image17 and Image18.
    bind(Label23, "Label23");
    bind(CheckBox21, "CheckBox21", &TForm5::CheckBox21Click);
    bind(Image14, "Image14");
    bind(CheckBox22, "CheckBox22", &TForm5::CheckBox22Click);
    bind(Image15, "Image15");
    bind(CheckBox23, "CheckBox23", &TForm5::CheckBox23Click);
    bind(Image16, "Image16");
    bind(CheckBox24, "CheckBox24", &TForm5::CheckBox24Click);
    bind(Image17, "Image17");
    bind(CheckBox25, "CheckBox25", &TForm5::CheckBox25Click);
    bind(Image18, "Image18");
    bind(Label24, "Label24");
    bind(Label25, "Label25");
    // Step 3 extends the numbering with CheckBox26 to CheckBox30 and Image19 to Image23. Its
    // verdicts are Label27, whose text is kRightStep3, and Label28.
    bind(Label26, "Label26");
    bind(CheckBox26, "CheckBox26", &TForm5::CheckBox26Click);
    bind(Image19, "Image19");
    bind(CheckBox27, "CheckBox27", &TForm5::CheckBox27Click);
    bind(Image20, "Image20");
    bind(CheckBox28, "CheckBox28", &TForm5::CheckBox28Click);
    bind(Image21, "Image21");
    bind(CheckBox29, "CheckBox29", &TForm5::CheckBox29Click);
    bind(Image22, "Image22");
    bind(CheckBox30, "CheckBox30", &TForm5::CheckBox30Click);
    bind(Image23, "Image23");
    bind(Label27, "Label27");
    bind(Label28, "Label28");
}
