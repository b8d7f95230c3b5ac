#pragma once
// Exercise 1 page: repair rate and mean time to restoration.
#include "exercise_form.h"

// The page's own controls by number: its members and their bindings both
// come from these lists.
#define TFORM3_CHECKBOXES(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) \
    X(24) X(25)
#define TFORM3_LABELS(X) \
    X(3) X(4) X(6) X(7) X(10) X(11) X(14) X(15) X(16) X(17) X(18) X(21) X(22) X(23) X(24) X(25) X(32) \
    X(33)
#define TFORM3_IMAGES(X) \
    X(1) X(2) X(3) X(4) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18)

class TForm3 : public TExerciseForm {
    Q_OBJECT
public:
    TForm3();

    TFORM3_CHECKBOXES(EXERCISE_CHECKBOX)
    TFORM3_LABELS(EXERCISE_LABEL)
    TFORM3_IMAGES(EXERCISE_IMAGE)
};

extern TForm3* Form3;
