#pragma once
// Exercise 2 page: the time to restoration with a probability above 0.96.
#include "exercise_form.h"

// The page's own controls by number: its members and their bindings both
// come from these lists.
#define TFORM4_CHECKBOXES(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) \
    X(24) X(25)
#define TFORM4_LABELS(X) \
    X(3) X(4) X(5) X(6) X(7) X(11) X(14) X(15) X(16) X(17) X(18) X(21) X(22) X(23) X(24) X(25)
#define TFORM4_IMAGES(X) \
    X(1) X(2) X(3) X(4) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18)

class TForm4 : public TExerciseForm {
    Q_OBJECT
public:
    TForm4();

    TFORM4_CHECKBOXES(EXERCISE_CHECKBOX)
    TFORM4_LABELS(EXERCISE_LABEL)
    TFORM4_IMAGES(EXERCISE_IMAGE)
};

extern TForm4* Form4;
