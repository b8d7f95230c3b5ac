/*
 * Declares the exercise 3 page as a TExerciseForm subclass holding typed pointers to the page's
 * own labels, check boxes and images, plus one click handler for each of its twenty check boxes.
 * The members are listed in the same order in which the constructor in Unit5.cpp binds them.
 * Adding a control therefore means a row in that file's table, a member here, a bind call there
 * and, for a check box, a handler below. Every handler hands its own box to the inherited
 * GroupRule, and Form5 gives other units access to the page.
 */
#pragma once
// Exercise 3 page: repair rate from the restoration density.
#include "exercise_form.h"

class TForm5 : public TExerciseForm {
public:
    // Builds the page from its table and binds every member below; until that has happened each
    // pointer is null.
    TForm5();

    // The page's own controls in the order of its table (the shared ones
    // are declared by TExerciseForm), then the check boxes' handlers.
    toolkit::TLabel* Label3 = nullptr;
    // Boxes 1 to 5 belong to the single quantity row; the step boxes start at 16.
    toolkit::TCheckBox* CheckBox1 = nullptr;
    toolkit::TImage* Image1 = nullptr;
    toolkit::TCheckBox* CheckBox2 = nullptr;
    toolkit::TLabel* Label6 = nullptr;
    toolkit::TCheckBox* CheckBox3 = nullptr;
    toolkit::TImage* Image2 = nullptr;
    toolkit::TCheckBox* CheckBox4 = nullptr;
    toolkit::TImage* Image3 = nullptr;
    toolkit::TCheckBox* CheckBox5 = nullptr;
    toolkit::TLabel* Label11 = nullptr;
    toolkit::TLabel* Label15 = nullptr;
    toolkit::TLabel* Label16 = nullptr;
    toolkit::TLabel* Label14 = nullptr;
    toolkit::TCheckBox* CheckBox16 = nullptr;
    toolkit::TImage* Image9 = nullptr;
    toolkit::TCheckBox* CheckBox17 = nullptr;
    toolkit::TImage* Image10 = nullptr;
    toolkit::TCheckBox* CheckBox18 = nullptr;
    toolkit::TImage* Image11 = nullptr;
    toolkit::TCheckBox* CheckBox19 = nullptr;
    toolkit::TImage* Image12 = nullptr;
    toolkit::TCheckBox* CheckBox20 = nullptr;
    toolkit::TImage* Image13 = nullptr;
    toolkit::TLabel* Label21 = nullptr;
    toolkit::TLabel* Label22 = nullptr;
    toolkit::TLabel* Label23 = nullptr;
    toolkit::TCheckBox* CheckBox21 = nullptr;
    toolkit::TImage* Image14 = nullptr;
    toolkit::TCheckBox* CheckBox22 = nullptr;
    toolkit::TImage* Image15 = nullptr;
    toolkit::TCheckBox* CheckBox23 = nullptr;
    toolkit::TImage* Image16 = nullptr;
    toolkit::TCheckBox* CheckBox24 = nullptr;
    toolkit::TImage* Image17 = nullptr;
    toolkit::TCheckBox* CheckBox25 = nullptr;
    toolkit::TImage* Image18 = nullptr;
    toolkit::TLabel* Label24 = nullptr;
    toolkit::TLabel* Label25 = nullptr;
    // Step 3's boxes, 26 to 30, continue the numbering begun by the step 1 and step 2 runs (16 to
    // 20 and 21 to 25).
    toolkit::TLabel* Label26 = nullptr;
    toolkit::TCheckBox* CheckBox26 = nullptr;
    toolkit::TImage* Image19 = nullptr;
    toolkit::TCheckBox* CheckBox27 = nullptr;
    toolkit::TImage* Image20 = nullptr;
    toolkit::TCheckBox* CheckBox28 = nullptr;
    toolkit::TImage* Image21 = nullptr;
    toolkit::TCheckBox* CheckBox29 = nullptr;
    toolkit::TImage* Image22 = nullptr;
    toolkit::TCheckBox* CheckBox30 = nullptr;
    toolkit::TImage* Image23 = nullptr;
    toolkit::TLabel* Label27 = nullptr;
    toolkit::TLabel* Label28 = nullptr;

    // The sender argument is ignored. Each handler passes its own member to GroupRule, so the rule
    // acts on the box named in the handler.
    void CheckBox1Click(toolkit::TObject*) { GroupRule(CheckBox1); }
    void CheckBox2Click(toolkit::TObject*) { GroupRule(CheckBox2); }
    void CheckBox3Click(toolkit::TObject*) { GroupRule(CheckBox3); }
    void CheckBox4Click(toolkit::TObject*) { GroupRule(CheckBox4); }
    void CheckBox5Click(toolkit::TObject*) { GroupRule(CheckBox5); }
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
    void CheckBox26Click(toolkit::TObject*) { GroupRule(CheckBox26); }
    void CheckBox27Click(toolkit::TObject*) { GroupRule(CheckBox27); }
    void CheckBox28Click(toolkit::TObject*) { GroupRule(CheckBox28); }
    void CheckBox29Click(toolkit::TObject*) { GroupRule(CheckBox29); }
    void CheckBox30Click(toolkit::TObject*) { GroupRule(CheckBox30); }
};

// Declared here and defined as null in Unit5.cpp.
extern TForm5* Form5;
