#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <cwchar>
#include <windows.h>

#include "palette.h"

namespace toolkit {

namespace {

// WM_SETTINGCHANGE with "intl" is what Windows sends when the user changes
// the regional settings; Qt itself does not turn it into a locale change.
class RegionalSettingsFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam
            && std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0)
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
        return false;
    }
};

}  // namespace

void prepareFonts() { registerCarriedFaces(); }
int pageFaceStretch() { return 0; }

void watchRegionalSettings()
{
    static RegionalSettingsFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

void endProgram() {}
void provideRuntimeFolder() {}
void releaseRuntimeFolder() {}

}  // namespace toolkit
