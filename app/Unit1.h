#pragma once
// The main page: the course heading, the chapter title, the project credits
// with the programme's logo strip, and the two buttons "Příklady k
// procvičení" (to the selection page) and "Konec" (ends the program).
#include "../toolkit/controls.h"
#include "../toolkit/tform.h"

class TForm1 : public toolkit::TForm {
public:
    TForm1();

    toolkit::TButton* Button1 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    toolkit::TLabel* Label2 = nullptr;  // declared by the page; it has no text or place and is never shown
    toolkit::TLabel* Label3 = nullptr;
    toolkit::TButton* Button2 = nullptr;
    toolkit::TLabel* Label4 = nullptr;
    toolkit::TLabel* Label5 = nullptr;
    toolkit::TLabel* Label6 = nullptr;
    toolkit::TLabel* Label7 = nullptr;
    toolkit::TImage* Image1 = nullptr;

    void Button1Click(toolkit::TObject* Sender);
    void Button2Click(toolkit::TObject* Sender);
};

extern TForm1* Form1;
