/*
 * Declares a TExerciseForm subclass that adds typed pointers to the page's own labels, check boxes
 * and images, and one click handler for each of its twenty check boxes. Every handler forwards its
 * own fixed box to the inherited GroupRule, so all boxes of the page follow one shared rule and
 * differ only in the box they pass. The pointers start null, so none of them may be used before
 * the page has filled them. The global Form3 is how other units reach the page.
 */
#pragma once
// Exercise 1 page: repair rate and mean time to restoration.
#include "exercise_form.h"

class TForm3 : public TExerciseForm {
public:
    TForm3();

    // The page's own controls in the order of its table (the shared ones
    // are declared by TExerciseForm), then the check boxes' handlers.
    toolkit::TLabel* Label3 = nullptr;
    // Box numbers run from 1 to 10 and then from 16 to 25; nothing in this class uses 11 to 15.
    toolkit::TCheckBox* CheckBox1 = nullptr;
    toolkit::TImage* Image1 = nullptr;
    toolkit::TCheckBox* CheckBox2 = nullptr;
    toolkit::TLabel* Label6 = nullptr;
    toolkit::TCheckBox* CheckBox3 = nullptr;
    toolkit::TImage* Image2 = nullptr;
    toolkit::TCheckBox* CheckBox4 = nullptr;
    toolkit::TImage* Image3 = nullptr;
    toolkit::TCheckBox* CheckBox5 = nullptr;
    toolkit::TImage* Image4 = nullptr;
    toolkit::TLabel* Label15 = nullptr;
    toolkit::TLabel* Label16 = nullptr;
    toolkit::TLabel* Label4 = nullptr;
    toolkit::TCheckBox* CheckBox6 = nullptr;
    toolkit::TImage* Image8 = nullptr;
    toolkit::TCheckBox* CheckBox7 = nullptr;
    toolkit::TImage* Image7 = nullptr;
    toolkit::TCheckBox* CheckBox8 = nullptr;
    toolkit::TLabel* Label11 = nullptr;
    toolkit::TCheckBox* CheckBox9 = nullptr;
    toolkit::TLabel* Label7 = nullptr;
    toolkit::TCheckBox* CheckBox10 = nullptr;
    toolkit::TLabel* Label10 = nullptr;
    toolkit::TLabel* Label17 = nullptr;
    toolkit::TLabel* Label18 = nullptr;
    toolkit::TLabel* Label14 = nullptr;
    toolkit::TImage* Image9 = nullptr;
    toolkit::TImage* Image12 = nullptr;
    toolkit::TImage* Image13 = nullptr;
    toolkit::TImage* Image10 = nullptr;
    toolkit::TImage* Image11 = nullptr;
    toolkit::TLabel* Label21 = nullptr;
    // CheckBox16 to CheckBox20 form one run of five, and CheckBox21 to CheckBox25 form another;
    // the handlers below follow the same two runs.
    toolkit::TCheckBox* CheckBox16 = nullptr;
    toolkit::TCheckBox* CheckBox17 = nullptr;
    toolkit::TCheckBox* CheckBox18 = nullptr;
    toolkit::TCheckBox* CheckBox19 = nullptr;
    toolkit::TCheckBox* CheckBox20 = nullptr;
    toolkit::TLabel* Label22 = nullptr;
    toolkit::TLabel* Label23 = nullptr;
    toolkit::TImage* Image15 = nullptr;
    toolkit::TImage* Image17 = nullptr;
    toolkit::TImage* Image18 = nullptr;
    toolkit::TImage* Image14 = nullptr;
    toolkit::TImage* Image16 = nullptr;
    toolkit::TLabel* Label24 = nullptr;
    toolkit::TCheckBox* CheckBox21 = nullptr;
    toolkit::TCheckBox* CheckBox22 = nullptr;
    toolkit::TCheckBox* CheckBox23 = nullptr;
    toolkit::TCheckBox* CheckBox24 = nullptr;
    toolkit::TCheckBox* CheckBox25 = nullptr;
    toolkit::TLabel* Label25 = nullptr;
    toolkit::TLabel* Label32 = nullptr;
    toolkit::TLabel* Label33 = nullptr;

    // The toolkit's sender argument is ignored. Each handler passes its own member instead, so the
    // rule always gets the box named in the handler, even if the handler were attached to another
    // control.
    void CheckBox1Click(toolkit::TObject*) { GroupRule(CheckBox1); }
    void CheckBox2Click(toolkit::TObject*) { GroupRule(CheckBox2); }
    void CheckBox3Click(toolkit::TObject*) { GroupRule(CheckBox3); }
    void CheckBox4Click(toolkit::TObject*) { GroupRule(CheckBox4); }
    void CheckBox5Click(toolkit::TObject*) { GroupRule(CheckBox5); }
    void CheckBox6Click(toolkit::TObject*) { GroupRule(CheckBox6); }
    void CheckBox7Click(toolkit::TObject*) { GroupRule(CheckBox7); }
    void CheckBox8Click(toolkit::TObject*) { GroupRule(CheckBox8); }
    void CheckBox9Click(toolkit::TObject*) { GroupRule(CheckBox9); }
    void CheckBox10Click(toolkit::TObject*) { GroupRule(CheckBox10); }
    void CheckBox16Click(toolkit::TObject*) { GroupRule(CheckBox16); }
    void CheckBox17Click(toolkit::TObject*) { GroupRule(CheckBox17); }
    void CheckBox18Click(toolkit::TObject*) { GroupRule(CheckBox18); }
    void CheckBox19Click(toolkit::TObject*) { GroupRule(CheckBox19); }
    void CheckBox20Click(toolkit::TObject*) { GroupRule(CheckBox20); }
    void CheckBox21Click(toolkit::TObject*) { GroupRule(CheckBox21); }
    void CheckBox22Click(toolkit::TObject*) { GroupRule(CheckBox22); }
    void CheckBox23Click(toolkit::TObject*) { GroupRule(CheckBox23); }
    void CheckBox24Click(toolkit::TObject*) { GroupRule(CheckBox24); }
    void CheckBox25Click(toolkit::TObject*) { GroupRule(CheckBox25); }
};

// This is a declaration only; one source file has to define Form3 before the program can use it.
extern TForm3* Form3;
