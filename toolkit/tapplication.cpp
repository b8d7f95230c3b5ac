#include "tapplication.h"

#include "backend.h"
#include "tform.h"

namespace toolkit {

TApplication* Application = nullptr;

TApplication::TApplication(int argc, char** argv)
{
    Application = this;
    peer_ = backend::makeApplicationPeer(*this, argc, argv);
}

TApplication::TApplication() : TApplication(0, nullptr) {}

TApplication::~TApplication()
{
    destroyForms();
    peer_.reset();
    if (Application == this) Application = nullptr;
}

void TApplication::adopt(TForm* form, std::function<void()> forget)
{
    if (!mainForm_) mainForm_ = form;
    forms_.emplace_back(form, std::move(forget));
}

void TApplication::CreateLaterForms()
{
    if (later_.empty()) return;
    const auto creators = std::move(later_);
    later_.clear();
    backend::createLaterForms(*this, [&creators] {
        for (const auto& create : creators) create();
    });
}

std::vector<TForm*> TApplication::Forms() const
{
    std::vector<TForm*> forms;
    for (const auto& entry : forms_) forms.push_back(entry.first);
    return forms;
}

// Every page is destroyed once the loop has ended, the last created first.
void TApplication::destroyForms()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->first;
        it->second();
    }
    forms_.clear();
    mainForm_ = nullptr;
}

}  // namespace toolkit
