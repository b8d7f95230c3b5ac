// A back end of the toolkit face that draws nothing: each peer keeps only
// what the face hands it (visibility, check state, the focused control of a
// page), so that a host tool can build the real pages, drive them through
// their handlers and read back what they set. No platform, no event loop.
#include <cstdio>
#include <string>

#include "../../app/page_set.h"
#include "../../toolkit/backend.h"
#include "../../toolkit/tapplication.h"
#include "page_tables.h"

namespace toolkit {

class ControlPeer {
public:
    bool visible = true;
    bool checked = false;
};

class FormPeer {
public:
    bool visible = false;
    bool shown = false;  // once shown, the page keeps its focused control
    TControl* focused = nullptr;
};

class ApplicationPeer {};

void ControlPeerDeleter::operator()(ControlPeer* peer) const { delete peer; }
void FormPeerDeleter::operator()(FormPeer* peer) const { delete peer; }
void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const { delete peer; }

namespace backend {

std::unique_ptr<FormPeer, FormPeerDeleter> makeFormPeer(TForm&)
{
    return std::unique_ptr<FormPeer, FormPeerDeleter>(new FormPeer);
}

std::unique_ptr<ControlPeer, ControlPeerDeleter> makeControlPeer(TControl&)
{
    return std::unique_ptr<ControlPeer, ControlPeerDeleter>(new ControlPeer);
}

void formBuilt(TForm&) {}
void spokenChanged(TControl&) {}
void captionChanged(TLabel&) {}

std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> makeApplicationPeer(TApplication&, int, char**)
{
    return std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter>(new ApplicationPeer);
}

void createLaterForms(TApplication&, const std::function<void()>& create) { create(); }

}  // namespace backend

bool TControl::Visible() const { return peer().visible; }
void TControl::SetVisible(bool visible) { peer().visible = visible; }
void TControl::SetFocus() { Page().peer().focused = this; }
bool TControl::Focused() const { return Page().peer().focused == this; }
void TControl::BringToFront() {}

void TControl::Click()
{
    if (auto* box = dynamic_cast<TCheckBox*>(this)) box->SetChecked(!box->Checked());
    if (auto* radio = dynamic_cast<TRadioButton*>(this)) {
        for (const auto& other : Page().controls())
            if (auto* sibling = dynamic_cast<TRadioButton*>(other.get())) sibling->SetChecked(sibling == radio);
    }
    Clicked();
}

bool TCheckBox::Checked() const { return peer().checked; }
void TCheckBox::SetChecked(bool checked) { peer().checked = checked; }
bool TRadioButton::Checked() const { return peer().checked; }
void TRadioButton::SetChecked(bool checked) { peer().checked = checked; }
std::string TMemo::Text() const { return std::string(Row().text); }

// The first show focuses the first control of the tab order, as a window
// of the desktop does; later shows keep the control the page had.
void TForm::Show()
{
    peer().visible = true;
    if (peer().shown) return;
    peer().shown = true;
    const TControl* first = nullptr;
    for (const auto& control : controls())
        if (control->Row().tabOrder != kNoTab && (!first || control->Row().tabOrder < first->Row().tabOrder))
            first = control.get();
    if (first && !peer().focused) peer().focused = const_cast<TControl*>(first);
}

bool TForm::Visible() const { return peer().visible; }
void TForm::SetVisible(bool visible) { peer().visible = visible; }

void TForm::Close()
{
    SetVisible(false);
    if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::ShowInView(std::span<const TControl* const>) {}

void TApplication::Initialize() {}

void TApplication::ShowMainForm()
{
    if (mainForm_) mainForm_->Show();
}

int TApplication::Run()
{
    terminated_ = false;
    ShowMainForm();
    CreateLaterForms();
    return 0;
}

void TApplication::Terminate() { terminated_ = true; }

std::string regionalDecimalSeparator() { return "."; }

}  // namespace toolkit

// The desktop's rule, which the desktop's own tables are compared with
// (tests/desktop_tables.cpp): the name the page set, else a label's or a
// button's caption.
std::string spokenName(const toolkit::TControl& control)
{
    using namespace toolkit;
    if (!control.SpokenName().empty()) return control.SpokenName();
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->Caption();
    if (control.Row().kind == Kind::Button) return std::string(control.Row().text);
    return {};
}

std::string spokenDescription(const toolkit::TControl& control) { return control.SpokenDescription(); }

// page-tables > page_tables.json
int main()
{
    toolkit::TApplication application;
    application.Initialize();
    app::createPages(application);
    application.Run();
    const std::string tables = pageTables();
    std::fputs(tables.c_str(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
