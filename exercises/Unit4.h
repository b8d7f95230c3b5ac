#pragma once
#include "exercise_form.h"

class TForm4 : public TExerciseForm {
    Q_OBJECT
public:
    TForm4();
};

extern TForm4* Form4;
