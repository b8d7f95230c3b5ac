#include "spoken.h"

#include <QApplication>
#include <QWidget>

namespace toolkit {

namespace {

bool handedOver = false;

}  // namespace

void Spoken::SetSpokenName(const QString& name)
{
    name_ = name;
    if (handedOver) widget_->setAccessibleName(name_);
}

void Spoken::SetSpokenDescription(const QString& description)
{
    description_ = description;
    if (handedOver) widget_->setAccessibleDescription(description_);
}

void Spoken::Speak()
{
    widget_->setAccessibleName(name_);
    widget_->setAccessibleDescription(description_);
}

bool speaking() { return handedOver; }

void startSpeaking()
{
    if (handedOver) return;
    handedOver = true;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* spoken = dynamic_cast<Spoken*>(widget)) spoken->Speak();
}

}  // namespace toolkit
