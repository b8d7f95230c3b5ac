// The program in the browser: main() builds the main page, and Run hands
// the thread back to the browser, whose own loop then brings every event;
// the program's objects stay alive on main's stack, which is never left.
// "Konec" puts the end text in the pages' place, ends the attempt in a
// course's LMS, if any, and stops the runtime.
#include <emscripten.h>

#include <string>

#include "backend.h"
#include "peers.h"
#include "tform.h"

namespace toolkit {

namespace {

void stopRuntime(void*) { emscripten_force_exit(0); }

}  // namespace

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const { delete peer; }

namespace backend {

// Each exercise solved is reported to a course's LMS the page runs in, if
// any (lms.js); nothing else hears of it.
std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> makeApplicationPeer(TApplication& application, int, char**)
{
    web_lms_begin();
    application.SetTaskObserver([](const TForm& form) {
        const std::string page(form.Frame().title);
        web_lms_task(page.c_str(), form.TaskDone());
    });
    return std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter>(new ApplicationPeer);
}

void createLaterForms(TApplication&, const std::function<void()>& create) { create(); }

}  // namespace backend

// The separator is read with the rest of the start-up, after the main
// page's first frame: the browser's first look at its number formats takes
// tens of milliseconds. No page can check before then.
void TApplication::Initialize() {}

void TApplication::ShowMainForm()
{
    if (mainForm_) mainForm_->Show();
    web_schedule_rest_of_start(LaterFormsDeadlineMs);
}

int TApplication::Run()
{
    terminated_ = false;
    ShowMainForm();
    emscripten_exit_with_live_runtime();
    return 0;
}

// The end text replaces the pages at once, within the click that ended the
// program; the runtime stops only after that click's handler has returned,
// as stopping unwinds the stack it runs on.
void TApplication::Terminate()
{
    if (terminated_) return;
    terminated_ = true;
    web_end();
    web_lms_end();
    emscripten_async_call(stopRuntime, nullptr, 0);
}

}  // namespace toolkit

extern "C" void web_rest_of_start()
{
    if (!toolkit::Application) return;
    toolkit::Application->SetDecimalSeparator(toolkit::regionalDecimalSeparator());
    toolkit::Application->CreateLaterForms();
}

extern "C" void web_language_changed()
{
    if (toolkit::Application) toolkit::Application->SetDecimalSeparator(toolkit::regionalDecimalSeparator());
}
