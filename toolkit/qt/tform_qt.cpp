// The pages on Qt: a FormWindow each, and what every page gets once its
// controls are made, whatever page it is.
#include <algorithm>
#include <utility>
#include <vector>

#include "../backend.h"
#include "button_widgets.h"
#include "form_window.h"
#include "label_widget.h"

namespace toolkit {

void FormPeerDeleter::operator()(FormPeer* peer) const { delete peer; }

namespace {

// A radio button takes part in the tab order only while it is checked. With
// none checked yet, the first one stands in, so the keyboard can reach the
// choice at all (the arrow keys then move within the group and check).
void keepRadioChoiceReachable(TForm& form)
{
    std::vector<std::pair<int, QRadioButton*>> group;
    for (const auto& control : form.controls())
        if (control->Row().kind == Kind::RadioButton && control->Row().tabOrder != kNoTab)
            group.emplace_back(control->Row().tabOrder, static_cast<QRadioButton*>(widgetOf(*control)));
    if (group.empty()) return;
    std::stable_sort(group.begin(), group.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<QRadioButton*> radios;
    for (const auto& entry : group) radios.push_back(entry.second);
    auto keep = [radios] {
        const bool anyChecked = std::any_of(radios.begin(), radios.end(), [](QRadioButton* radio) { return radio->isChecked(); });
        for (QRadioButton* radio : radios) {
            const bool reachable = radio->isChecked() || (!anyChecked && radio == radios.front());
            radio->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* radio : radios) QObject::connect(radio, &QRadioButton::toggled, radio, keep);
    keep();
}

// A caption that runs wider in the stand-in face than its designed box, and
// so into the next label on its line, gets its letters set a little closer.
// A letter whose descender reaches down into the label on the row below (the
// stand-in face is a little taller) stays in front of that label, whose top
// rows are empty. Done once, as the page is built.
void keepCaptionsOffTheirNeighbours(TForm& form)
{
    std::vector<std::pair<const ControlRow*, LabelWidget*>> labels;
    for (const auto& control : form.controls())
        if (control->Row().kind == Kind::Label)
            labels.emplace_back(&control->Row(), static_cast<LabelWidget*>(widgetOf(*control)));
    auto onOneLine = [](const ControlRow& a, const ControlRow& b) { return a.top < b.top + b.height && b.top < a.top + a.height; };
    for (const auto& [row, label] : labels) {
        const bool crowded = std::any_of(labels.begin(), labels.end(), [&](const auto& next) {
            return next.first->left > row->left && next.first->left < row->left + label->width() && onOneLine(*row, *next.first);
        });
        if (label->width() > row->width && crowded) label->setLettersCloserToFit(row->width);
        for (const auto& [belowRow, below] : labels)
            if (belowRow->top > row->top && belowRow->top < label->geometry().bottom() &&
                below->geometry().intersects(label->geometry()))
                below->stackUnder(label);
    }
}

}  // namespace

namespace backend {

std::unique_ptr<FormPeer, FormPeerDeleter> makeFormPeer(TForm& form)
{
    return std::unique_ptr<FormPeer, FormPeerDeleter>(new FormWindow(form));
}

void formBuilt(TForm& form)
{
    windowOf(form).controlsMade();
    keepRadioChoiceReachable(form);
    keepCaptionsOffTheirNeighbours(form);
}

}  // namespace backend

void TForm::Show() { windowOf(*this).showPage(); }

bool TForm::Visible() const { return windowOf(*this).isVisible(); }

void TForm::SetVisible(bool visible) { windowOf(*this).setVisible(visible); }

void TForm::Close() { windowOf(*this).close(); }

void TForm::ShowInView(std::span<const TControl* const> controls)
{
    QRect block;
    for (const TControl* control : controls) block |= widgetOf(*control)->geometry();
    if (block.isNull()) return;
    FormWindow& window = windowOf(*this);
    window.ensureVisible(block.right(), block.bottom(), 0, 0);
    window.ensureVisible(block.left(), block.top(), 0, 0);
}

}  // namespace toolkit
