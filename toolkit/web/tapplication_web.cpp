// The program in the browser: main() builds the main page, and Run hands
// the thread back to the browser, whose own loop then brings every event;
// the program's objects stay alive on main's stack, which is never left.
// "Konec" puts the end text in the pages' place and stops the runtime.
#include <emscripten.h>

#include "backend.h"
#include "peers.h"
#include "tform.h"

namespace toolkit {

namespace {

void stopRuntime(void*) { emscripten_force_exit(0); }

}  // namespace

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const { delete peer; }

namespace backend {

std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> makeApplicationPeer(TApplication&, int, char**)
{
    return std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter>(new ApplicationPeer);
}

void createLaterForms(TApplication&, const std::function<void()>& create) { create(); }

}  // namespace backend

void TApplication::Initialize() { SetDecimalSeparator(regionalDecimalSeparator()); }

void TApplication::ShowMainForm()
{
    if (mainForm_) mainForm_->Show();
    if (!later_.empty()) web_schedule_later_forms(LaterFormsDeadlineMs);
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
    emscripten_async_call(stopRuntime, nullptr, 0);
}

}  // namespace toolkit

extern "C" void web_create_later_forms()
{
    if (toolkit::Application) toolkit::Application->CreateLaterForms();
}

extern "C" void web_language_changed()
{
    if (toolkit::Application) toolkit::Application->SetDecimalSeparator(toolkit::regionalDecimalSeparator());
}
