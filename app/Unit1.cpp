#include "Unit1.h"

#include "Unit2.h"
#include "picture_names.h"

using namespace toolkit;

namespace {

constexpr FormFrame kFrame{"Form1", 175, 144, 696, 480, Ink::ButtonText};

constexpr Font kHeading{32, false, Ink::Yellow};
constexpr Font kChapter{19, false, Ink::White};
constexpr Font kCredit{15, false, Ink::White};

constexpr ControlRow kControls[] = {
    // name       kind           left  top  width height text                                   font      tab
    {"Label1",  Kind::Label,   120,  40,  517,  37, "Quorvane -  příklady",                  kHeading},
    {"Label3",  Kind::Label,   248, 112,  176,  24, "Kapitola opravitelnost",                kChapter},
    {"Label4",  Kind::Label,   256, 312,  111,  16, "Určeno pro projekt",                    kCredit},
    {"Label5",  Kind::Label,   256, 336,  348,  16, "Operační program Lumeris",              kCredit},
    {"Label6",  Kind::Label,   256, 360,  333,  16, "Název: Tessaly",                        kCredit},
    {"Label7",  Kind::Label,   256, 384,  191,  16, "Číslo:\tQZ.9.41/7.6.05/62.5518",        kCredit},
    {"Image1",  Kind::Image,    56, 312,  177,  81, "LogoStrip"},
    {"Button1", Kind::Button,  264, 232,  137,  57, "Konec",                                 kPageFont, 0},
    {"Button2", Kind::Button,  264, 152,  137,  65, "Příklady k procvičení",                 kPageFont, 1},
    {"Label2",  Kind::Label,     0,   0,    0,   0, ""},
};

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(kFrame, kControls)
{
    SetSpokenName("Hlavní stránka");
    bind(Button1, "Button1", &TForm1::Button1Click);
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Button2, "Button2", &TForm1::Button2Click);
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Image1, "Image1");
    app::namePictureFrames(*this);
    Label2->SetVisible(false);
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::Button2Click(TObject*) { MoveTo(Form2); }
