#pragma once
// Exercise 3 page: repair rate from the restoration density.
#include "exercise_form.h"

// The page's own controls by number: its members and their bindings both
// come from these lists.
#define TFORM5_CHECKBOXES(X) \
    X(1) X(2) X(3) X(4) X(5) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) \
    X(28) X(29) X(30)
#define TFORM5_LABELS(X) \
    X(3) X(6) X(11) X(14) X(15) X(16) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28)
#define TFORM5_IMAGES(X) \
    X(1) X(2) X(3) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) \
    X(23)

class TForm5 : public TExerciseForm {
    Q_OBJECT
public:
    TForm5();

    TFORM5_CHECKBOXES(EXERCISE_CHECKBOX)
    TFORM5_LABELS(EXERCISE_LABEL)
    TFORM5_IMAGES(EXERCISE_IMAGE)
};

extern TForm5* Form5;
