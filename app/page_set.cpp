#include "page_set.h"

#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "Unit1.h"
#include "Unit2.h"

namespace app {

void createPages(toolkit::TApplication& application)
{
    application.CreateForm(Form1);
    // The student sees none of these before the main page is on the screen.
    application.CreateFormLater(Form2);
    application.CreateFormLater(Form3);
    application.CreateFormLater(Form4);
    application.CreateFormLater(Form5);
}

}  // namespace app
