#pragma once
// The application object: creates the pages, runs the one event loop and
// knows the regional decimal separator. The first page created is the main
// window, the one the loop shows and whose closing ends the program.
//
// Pages the student cannot see at start may be created after the main
// window's first frame is on the screen (CreateFormLater): the window opens
// as soon as the main page alone is built. No wait depends on that frame:
// the pages are built from the run loop at the first of the frame being
// out, the first key, click or close reaching the program (the pages are
// built before it is handled) and a short deadline.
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
    // Creates the page, in the order of the calls, once the main window's
    // first frame is out (or input or the deadline comes first).
    template <class Form>
    void CreateFormLater(Form*& instance)
    {
        later_.emplace_back([this, &instance] { CreateForm(instance); });
    }

    // Shows the main window and returns at once; the pages of
    // CreateFormLater follow from the event loop. Run begins with it; called
    // again, it only shows the main window again.
    void ShowMainForm();
    // Creates at once the pages of CreateFormLater still waiting.
    void CreateLaterForms();
    // Without a first frame, key, click or close, the pages of
    // CreateFormLater are built this long after the main window was shown
    // (a window manager that maps it late or never, a start minimised or on
    // another workspace).
    static constexpr int LaterFormsDeadlineMs = 1000;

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
    void listenForScreenReaders();

    TForm* mainForm_ = nullptr;
    std::vector<std::pair<TForm*, std::function<void()>>> forms_;
    std::vector<std::function<void()>> later_;
    bool awaitingFirstFrame_ = false;
    std::string separator_ = ".";
    bool terminated_ = false;
    bool listening_ = false;
};

extern TApplication* Application;

// The separator of the settings in force now (LC_ALL, LC_NUMERIC, LANG on
// Unix; the system's own elsewhere).
std::string regionalDecimalSeparator();

}  // namespace toolkit
