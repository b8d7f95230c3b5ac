#include "tform.h"

#include <algorithm>

#include "backend.h"
#include "tapplication.h"

namespace toolkit {

namespace {

std::unique_ptr<TControl> make(TForm& form, const ControlRow& row)
{
    switch (row.kind) {
    case Kind::Label: return std::make_unique<TLabel>(form, row);
    case Kind::Button: return std::make_unique<TButton>(form, row);
    case Kind::CheckBox: return std::make_unique<TCheckBox>(form, row);
    case Kind::RadioButton: return std::make_unique<TRadioButton>(form, row);
    case Kind::Memo: return std::make_unique<TMemo>(form, row);
    case Kind::Image: return std::make_unique<TImage>(form, row);
    }
    return nullptr;
}

[[noreturn]] void stop(std::string_view page, std::string_view control, const char* what)
{
    std::fprintf(stderr, "page %.*s: control %.*s %s\n", static_cast<int>(page.size()), page.data(),
                 static_cast<int>(control.size()), control.data(), what);
    std::abort();
}

}  // namespace

TForm::TForm(const FormFrame& frame, std::span<const ControlRow> controls) : frame_(frame), table_(controls)
{
    peer_ = backend::makeFormPeer(*this);
    controls_.reserve(table_.size());
    for (const ControlRow& row : table_) {
        controls_.push_back(make(*this, row));
        if (!byName_.emplace(std::string(row.name), controls_.back().get()).second)
            stop(frame_.title, row.name, "is in its table twice");
    }
    backend::formBuilt(*this);
}

// The controls go before the window that holds them.
TForm::~TForm()
{
    controls_.clear();
    peer_.reset();
}

void TForm::MoveTo(TForm* target)
{
    SetVisible(false);
    target->Show();
}

void TForm::SetTaskDone(bool done)
{
    if (hasTask_ && taskDone_ == done) return;
    hasTask_ = true;
    taskDone_ = done;
    if (Application) Application->TaskChanged(*this);
}

TControl* TForm::control(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

TControl& TForm::claim(std::string_view name)
{
    TControl* found = control(name);
    if (!found) stop(frame_.title, name, "is not in its table");
    if (std::find(bound_.begin(), bound_.end(), name) != bound_.end()) stop(frame_.title, name, "is bound twice");
    bound_.emplace_back(name);
    return *found;
}

void TForm::kindMismatch(std::string_view name) const
{
    stop(frame_.title, name, "is not of the kind its member expects");
}

}  // namespace toolkit
