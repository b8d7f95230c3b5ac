#include "controls.h"

#include "backend.h"
#include "tapplication.h"

namespace toolkit {

TControl::TControl(TForm& page, const ControlRow& row) : row_(row), page_(page)
{
    peer_ = backend::makeControlPeer(*this);
}

TControl::~TControl() = default;

void TControl::SetSpokenName(std::string name)
{
    spokenName_ = std::move(name);
    backend::spokenChanged(*this);
}

void TControl::SetSpokenDescription(std::string description)
{
    spokenDescription_ = std::move(description);
    backend::spokenChanged(*this);
}

void TControl::Clicked()
{
    // A click can come by a path that is not input (a screen reader's press,
    // code): no handler may find a page missing.
    if (Application && Application->LaterFormsWaiting()) Application->CreateLaterForms();
    if (onClick_) onClick_();
}

TLabel::TLabel(TForm& page, const ControlRow& row) : TControl(page, row), caption_(row.text)
{
    backend::captionChanged(*this);
}

void TLabel::SetCaption(std::string caption)
{
    if (caption == caption_) return;
    caption_ = std::move(caption);
    backend::captionChanged(*this);
}

}  // namespace toolkit
