// The application object on Qt.
#include <QApplication>
#include <QLocale>

#include "../backend.h"
#include "application_peer.h"
#include "palette.h"
#include "platform.h"

namespace toolkit {

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const { delete peer; }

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

namespace backend {

std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> makeApplicationPeer(TApplication& application, int argc,
                                                                             char** argv)
{
    return std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter>(new ApplicationPeer(application, argc, argv));
}

void createLaterForms(TApplication& application, const std::function<void()>& create)
{
    application.peer().object().laterFormsCreating();
    // A multi-line text box lays out its first, still empty text in the
    // application's font before it takes its page's: with the page font as
    // the default meanwhile, no face but the pages' own is ever loaded.
    const QFont standard = QApplication::font();
    QApplication::setFont(pageFont());
    create();
    QApplication::setFont(standard);
}

}  // namespace backend

void TApplication::Initialize()
{
    qApp->setQuitOnLastWindowClosed(false);
    peer_->object().watchEvents();
    loadFonts();
    watchRegionalSettings();
    keepHiddenWindowsWithdrawn();
    reportHeldKeysWithoutReleases();
    SetDecimalSeparator(regionalDecimalSeparator());
}

void TApplication::ShowMainForm()
{
    if (!mainForm_) {
        peer_->object().listenForScreenReaders();
        CreateLaterForms();
        return;
    }
    mainForm_->Show();
    peer_->object().mainFormShown(LaterFormsWaiting());
}

int TApplication::Run()
{
    terminated_ = false;
    ShowMainForm();
    QApplication::exec();
    destroyForms();
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
    endProgram();
}

}  // namespace toolkit
