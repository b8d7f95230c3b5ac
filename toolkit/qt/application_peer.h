#pragma once
// The Qt side of the application object (TApplication): Qt's application,
// made here for the program's own start, and the one object that watches
// every event for the face's start-up rules and the pages' input.
#include <QAccessible>
#include <QObject>
#include <QString>
#include <memory>

#include "../tapplication.h"

class QApplication;
class QIcon;

namespace toolkit {

class ApplicationObject : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit ApplicationObject(TApplication& application);
    ~ApplicationObject() override;

    // Watches every event from now on.
    void watchEvents();
    // The main window is shown, with pages still waiting or not.
    void mainFormShown(bool pagesWaiting);
    // The waiting pages are being created.
    void laterFormsCreating();
    // Asking whether accessibility is on wakes Qt's link to the screen
    // readers, so it is asked only once the main window's first frame is out.
    void listenForScreenReaders();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A screen reader has turned accessibility on: the controls' names and
    // descriptions go to Qt (see spoken.h).
    void accessibilityActiveChanged(bool active) override;

    TApplication& application_;
    bool awaitingFirstFrame_ = false;
    bool listening_ = false;
};

class ApplicationPeer {
public:
    // With `argv`, Qt's application is made from the program's name alone;
    // without, the host has made it.
    ApplicationPeer(TApplication& application, int argc, char** argv);
    ~ApplicationPeer();
    ApplicationPeer(const ApplicationPeer&) = delete;
    ApplicationPeer& operator=(const ApplicationPeer&) = delete;

    ApplicationObject& object() const { return *object_; }

private:
    // Qt's command line: Qt keeps a reference to it as long as it runs.
    char fallbackName_[14] = "opravitelnost";
    char platformOption_[10] = "-platform";
    int qtArgc_ = 1;
    char* qtArgv_[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;  // made here, or null
    // Goes before Qt's application, with what belongs to it (the pictures).
    std::unique_ptr<ApplicationObject> object_;
};

// What the application's own objects (the decoded pictures) belong to, so
// that they go before Qt's application does: the application object's, or
// Qt's application where there is none.
QObject* applicationObject();

// Qt's own strings (context menus, for instance) in Czech, whatever the
// locale: the copy the program carries where it carries one (Windows), else
// the system's, from Qt's translation folder; where neither is there, Qt's
// English texts, without a word. The translator belongs to `qt`.
void installCzechTranslation(QApplication& qt);
// The same with the system's translation looked for in `folder`; whether a
// translation was installed.
bool installCzechTranslation(QApplication& qt, const QString& folder);

}  // namespace toolkit
