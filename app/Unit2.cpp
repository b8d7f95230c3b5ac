#include "Unit2.h"

#include <string>

#include "../exercise/plain_text.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "Unit1.h"

using namespace toolkit;

namespace {

constexpr FormFrame kFrame{"Form2", 231, 119, 696, 508, Ink::WindowText};

constexpr Font kHeading{16, false, Ink::Yellow};
constexpr Font kPrompt{13, false, Ink::Window};
constexpr Font kTask{11, false, Ink::Lime};

constexpr const char* kTask1 =
    "Určete ukazatele opravitelnosti intenzitu obnov a střední dobu obnovení provozuschopnosti technologického zařízení za \n"
    "předpokladu platnosti exponenciálního zákona, jestliže jsou obnovy provozuschopnosti zařízení po poruše realizovány v 70 % \n"
    "případů do 24 hodin.\n"
    " ";
constexpr const char* kTask2 =
    "U technické objektu, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti obnovení provouzuschopnosti\n"
    "dochází k obnovení provouschopnosti v průměru jednou za 400 hodin. Určete dobu t tak. aby pravděpodobnost obnovení \n"
    "provozuschopnosti tohoto objektu byla větší než 0,96.  ";
constexpr const char* kTask3 =
    "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do obnovení provozuschopnosti stanovte intenzitu \n"
    "poruch, jestliže pro čas rovný střední hodnotě obnovení provozuschopnosti je hustota obnov tohoto objektu rovna  0,0001818 \n"
    "[1/h].";

constexpr ControlRow kControls[] = {
    // name            kind                 left  top  width height text                                                     font       tab
    {"Label1",       Kind::Label,        552,  16,   99,  20, "Opravitelnost",                                            kHeading},
    {"Label2",       Kind::Label,         24,  24,  313,  16, "Zaškrtnutím check boxu zvol zadání příkladu k řešení ",    kPrompt},
    {"Button1",      Kind::Button,       232, 408,  129,  57, "Zpět na hlavní stránku",                                   kPageFont, 0},
    {"Memo1",        Kind::Memo,          40,  56,  609,  49, kTask1,                                                     kTask,     1},
    {"Button2",      Kind::Button,       384, 408,  145,  57, "Řešení příkladu",                                          kPageFont, 2},
    {"Memo2",        Kind::Memo,          40, 120,  609,  49, kTask2,                                                     kTask,     3},
    {"Memo3",        Kind::Memo,          40, 184,  609,  49, kTask3,                                                     kTask,     4},
    {"RadioButton1", Kind::RadioButton,   16,  56,   17,  17, "RadioButton1",                                             kPageFont, 5},
    {"RadioButton2", Kind::RadioButton,   16, 120,   17,  17, "RadioButton2",                                             kPageFont, 6},
    {"RadioButton3", Kind::RadioButton,   16, 184,   17,  17, "RadioButton3",                                             kPageFont, 7},
};

}  // namespace

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(kFrame, kControls)
{
    SetSpokenName("Výběr příkladu");
    bind(Button1, "Button1", &TForm2::Button1Click);
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Memo1, "Memo1");
    bind(Button2, "Button2", &TForm2::Button2Click);
    bind(Memo2, "Memo2");
    bind(Memo3, "Memo3");
    bind(RadioButton1, "RadioButton1");
    bind(RadioButton2, "RadioButton2");
    bind(RadioButton3, "RadioButton3");
    int number = 0;
    for (auto [radio, task] : {std::pair{RadioButton1, Memo1}, std::pair{RadioButton2, Memo2}, std::pair{RadioButton3, Memo3}}) {
        const std::string n = std::to_string(++number);
        radio->SetSpokenName("Příklad " + n);
        radio->SetSpokenDescription(exercise::simplified(task->Text()));
        task->SetSpokenName("Zadání příkladu " + n);
    }
}

void TForm2::Button1Click(TObject*) { MoveTo(Form1); }

void TForm2::Button2Click(TObject*)
{
    TExerciseForm* chosen = RadioButton1->Checked() ? static_cast<TExerciseForm*>(Form3)
                            : RadioButton2->Checked() ? static_cast<TExerciseForm*>(Form4)
                            : RadioButton3->Checked() ? static_cast<TExerciseForm*>(Form5)
                                                      : nullptr;
    if (!chosen) return;
    SetVisible(false);
    chosen->PageReset();
    chosen->Show();
}
