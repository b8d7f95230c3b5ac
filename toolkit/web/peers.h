#pragma once
// The browser's side of the face: every page and every control is an HTML
// element that elements.js makes and keeps; C++ knows it by its number
// there. The functions below are elements.js's; the three at the end are
// C++'s, called from there.
#include "controls.h"

namespace toolkit {

class ControlPeer {
public:
    ControlPeer(int element, TControl& control) : element(element), control(control) {}
    const int element;
    TControl& control;
    bool visible = true;
};

class FormPeer {
public:
    explicit FormPeer(int element) : element(element) {}
    const int element;
    bool visible = false;
};

class ApplicationPeer {};

}  // namespace toolkit

extern "C" {
// Kinds and inks are those of control_table.h, as numbers.
int web_page_make(const char* name, int width, int height, int ink);
void web_page_built(int page);
void web_page_remove(int page);
void web_page_show(int page);
void web_page_hide(int page);
// The controls whose elements are `controls[0..count)` brought into the view.
void web_page_show_in_view(int page, const int* controls, int count);

int web_control_make(int page, int kind, const char* name, int left, int top, int width, int height,
                     const char* text, int pixels, int bold, int ink, int tabOrder);
void web_control_remove(int control);
void web_control_set_visible(int control, int visible);
void web_control_focus(int control);
int web_control_focused(int control);
void web_control_bring_to_front(int control);
void web_control_click(int control);
int web_control_checked(int control);
void web_control_set_checked(int control, int checked);
char* web_control_text(int control);  // malloc'd UTF-8, the caller frees it
void web_control_spoken(int control, const char* name, const char* description);
void web_control_caption(int control, const char* caption);

char* web_decimal_separator();  // malloc'd UTF-8, the caller frees it
// Calls web_rest_of_start once: after the first frame, at the first input,
// or after `deadlineMs`, whichever comes first.
void web_schedule_rest_of_start(int deadlineMs);
// The pages make way for the end text; no event reaches the program after.
void web_end();

// The report to a course's LMS (lms.js): looks for its run-time at the
// start; a page's task declared, done or open again; the attempt ended by
// "Konec".
void web_lms_begin();
void web_lms_task(const char* page, int done);
void web_lms_end();

void web_clicked(int control);
void web_rest_of_start();
void web_language_changed();
}
