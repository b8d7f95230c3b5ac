// A page is a section of the document's <main>, as large as the page's
// designed outer size, its controls placed in it by their table (CSS pixels
// are the table's pixels). One page shows at a time; the document scrolls
// where the window is smaller than the page.
#include <string>
#include <vector>

#include "backend.h"
#include "peers.h"
#include "tapplication.h"

namespace toolkit {

void FormPeerDeleter::operator()(FormPeer* peer) const
{
    if (!peer) return;
    web_page_remove(peer->element);
    delete peer;
}

namespace backend {

std::unique_ptr<FormPeer, FormPeerDeleter> makeFormPeer(TForm& form)
{
    const FormFrame& frame = form.Frame();
    const std::string name(frame.title);
    return std::unique_ptr<FormPeer, FormPeerDeleter>(
        new FormPeer(web_page_make(name.c_str(), frame.width, frame.height, static_cast<int>(frame.fontInk))));
}

void formBuilt(TForm& form) { web_page_built(form.peer().element); }

}  // namespace backend

// The first show focuses the first control of the tab order, a later one
// the control that had the focus when the page was hidden (elements.js
// keeps it).
void TForm::Show()
{
    peer_->visible = true;
    web_page_show(peer_->element, spokenName_.c_str());
}

bool TForm::Visible() const { return peer_->visible; }

void TForm::SetVisible(bool visible)
{
    if (visible) {
        Show();
        return;
    }
    if (!peer_->visible) return;
    peer_->visible = false;
    web_page_hide(peer_->element);
}

void TForm::Close()
{
    if (Application && Application->MainForm() == this) Application->Terminate();
    else SetVisible(false);
}

void TForm::ShowInView(std::span<const TControl* const> controls)
{
    std::vector<int> elements;
    for (const TControl* control : controls) elements.push_back(control->peer().element);
    web_page_show_in_view(peer_->element, elements.data(), static_cast<int>(elements.size()));
}

}  // namespace toolkit
