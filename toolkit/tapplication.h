#pragma once
// The application object: creates the pages, runs the one event loop and
// knows the regional decimal separator. The first page created is the main
// window, the one the loop shows and whose closing ends the program.
//
// Pages the student cannot see at start may be created just after the main
// window's first frame is on the screen (CreateFormLater): the window opens
// as soon as the main page alone is built, and every page exists before the
// first key or click is handled.
#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace toolkit {

class TForm;

class TApplication : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;
    void Initialize();

    template <class Form>
    void CreateForm(Form*& instance)
    {
        instance = new Form;
        adopt(instance, [&instance] { instance = nullptr; });
    }
    // Creates the page, in the order of the calls, once ShowMainForm has put
    // the main window's first frame on the screen.
    template <class Form>
    void CreateFormLater(Form*& instance)
    {
        later_.emplace_back([this, &instance] { CreateForm(instance); });
    }

    // Shows the main window; once its first frame is on the screen, creates
    // the pages of CreateFormLater. Keys, clicks and closes that arrive
    // meanwhile wait, in their order, for the run loop. Run begins with it;
    // called again, it only shows the main window again.
    void ShowMainForm();

    // Shows the main window and handles events until the program is told to
    // end; returns the exit status.
    int Run();
    void Terminate();
    // True once Terminate has been called, until the next Run.
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }
    // The decimal separator of the user's regional settings, re-read when the
    // system announces changed settings; a full stop when it cannot be read.
    const std::string& DecimalSeparator() const { return separator_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A screen reader has turned accessibility on: the controls' names and
    // descriptions go to Qt (see spoken.h).
    void accessibilityActiveChanged(bool active) override;
    void adopt(TForm* form, std::function<void()> forget);
    void readRegionalSettings();
    void createLaterForms();
    void listenForScreenReaders();

    TForm* mainForm_ = nullptr;
    std::vector<std::pair<TForm*, std::function<void()>>> forms_;
    std::vector<std::function<void()>> later_;
    bool awaitingFirstFrame_ = false;
    bool firstFrameShown_ = false;
    std::string separator_ = ".";
    bool terminated_ = false;
    bool listening_ = false;
};

extern TApplication* Application;

// The separator of the settings in force now (LC_ALL, LC_NUMERIC, LANG on
// Unix; the system's own elsewhere).
std::string regionalDecimalSeparator();

}  // namespace toolkit
