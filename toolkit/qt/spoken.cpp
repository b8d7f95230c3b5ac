#include "spoken.h"

#include <QApplication>
#include <QWidget>

#include "peers.h"

namespace toolkit {

namespace {

bool handedOver = false;

// Only a text that differs goes to Qt: each one set is an event for the
// screen reader.
void handOver(ControlPeer& peer)
{
    QWidget* widget = peer.widget();
    const QString name = qs(peer.control().SpokenName());
    const QString description = qs(peer.control().SpokenDescription());
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace

void spokenTextsChanged(ControlPeer& peer)
{
    if (handedOver) handOver(peer);
}

bool speaking() { return handedOver; }

void startSpeaking()
{
    if (handedOver) return;
    handedOver = true;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* peer = dynamic_cast<ControlPeer*>(widget)) handOver(*peer);
}

}  // namespace toolkit
