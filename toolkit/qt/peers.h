#pragma once
// The Qt side of the face's objects: every control of a page is a widget
// that is also its control's peer, every page a window that is its page's.
#include <QString>
#include <string>
#include <string_view>

#include "../controls.h"
#include "../tform.h"

class QWidget;

namespace toolkit {

class ControlPeer {
public:
    explicit ControlPeer(TControl& control) : control_(control) {}
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    virtual ~ControlPeer() = default;

    // The widget that is this peer.
    virtual QWidget* widget() = 0;
    TControl& control() const { return control_; }

private:
    TControl& control_;
};

class FormPeer {
public:
    FormPeer() = default;
    FormPeer(const FormPeer&) = delete;
    FormPeer& operator=(const FormPeer&) = delete;
    virtual ~FormPeer() = default;
};

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace toolkit
