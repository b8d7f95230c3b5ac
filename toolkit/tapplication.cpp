#include "tapplication.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>

#include "palette.h"
#include "platform.h"
#include "tform.h"

namespace toolkit {

TApplication* Application = nullptr;

std::string regionalDecimalSeparator()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt reads these once per process; read them again so a change while the
    // program runs takes effect, in the same order of precedence.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            const QString point = QLocale(name).decimalPoint();
            return point.isEmpty() ? std::string(".") : point.toStdString();
        }
    }
    return ".";
#else
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? std::string(".") : point.toStdString();
#endif
}

TApplication::TApplication() { Application = this; }

void TApplication::Initialize()
{
    qApp->setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    loadFonts();
    watchRegionalSettings();
    readRegionalSettings();
}

void TApplication::adopt(TForm* form, std::function<void()> forget)
{
    if (!mainForm_) mainForm_ = form;
    forms_.emplace_back(form, std::move(forget));
}

int TApplication::Run()
{
    terminated_ = false;
    if (mainForm_) mainForm_->Show();
    QApplication::exec();
    // Every page is destroyed once the loop has ended, the last created first.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->first;
        it->second();
    }
    forms_.clear();
    mainForm_ = nullptr;
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::readRegionalSettings() { separator_ = regionalDecimalSeparator(); }

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::LocaleChange) readRegionalSettings();
    return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
