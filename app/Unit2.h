#pragma once
// The selection page: the three task texts, each with a radio button beside
// it, "Řešení příkladu" (opens the checked exercise, fresh) and "Zpět na
// hlavní stránku".
#include "../toolkit/controls.h"
#include "../toolkit/tform.h"

class TForm2 : public toolkit::TForm {
public:
    TForm2();

    toolkit::TButton* Button1 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    toolkit::TLabel* Label2 = nullptr;
    toolkit::TMemo* Memo1 = nullptr;
    toolkit::TButton* Button2 = nullptr;
    toolkit::TMemo* Memo2 = nullptr;
    toolkit::TMemo* Memo3 = nullptr;
    toolkit::TRadioButton* RadioButton1 = nullptr;
    toolkit::TRadioButton* RadioButton2 = nullptr;
    toolkit::TRadioButton* RadioButton3 = nullptr;

    void Button1Click(toolkit::TObject* Sender);
    void Button2Click(toolkit::TObject* Sender);
};

extern TForm2* Form2;
