#pragma once
#include "exercise_form.h"

class TForm5 : public TExerciseForm {
    Q_OBJECT
public:
    TForm5();
};

extern TForm5* Form5;
