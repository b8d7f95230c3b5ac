#pragma once
// The application object: starts the platform's side of the program, creates
// the pages, runs the one event loop and knows the regional decimal
// separator. The first page created is the main window, the one the loop
// shows and whose closing ends the program.
//
// Pages the student cannot see at start may be created after the main
// window's first frame is on the screen (CreateFormLater): the window opens
// as soon as the main page alone is built. No wait depends on that frame:
// the pages are created at the first of the frame being out, the first
// input or click reaching the program (before it is handled) and a short
// deadline.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

class TForm;
class ApplicationPeer;  // the back end's side of the program
struct ApplicationPeerDeleter {
    void operator()(ApplicationPeer* peer) const;  // defined by the back end
};

class TApplication {
public:
    // The program's own start: the platform is set up from the program's
    // name alone (argv[0]); no argument changes what the program does.
    // Where it cannot be (no display), the user is told why and the program
    // ends with status 1.
    TApplication(int argc, char** argv);
    // For a host that has set the platform up itself (the tests).
    TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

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
    bool LaterFormsWaiting() const { return !later_.empty(); }
    // Without a first frame or input, the pages of CreateFormLater are
    // created this long after the main window was shown.
    static constexpr int LaterFormsDeadlineMs = 1000;

    // Shows the main window and handles events until the program is told to
    // end; returns the exit status. (In the browser Run hands the thread to
    // the browser's own loop at once and never returns: the objects on
    // main's stack, this one included, live on.)
    int Run();
    void Terminate();
    // True once Terminate has been called, until the next Run.
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }
    // The decimal separator of the user's regional settings, re-read when the
    // system announces changed settings; a full stop when it cannot be read.
    const std::string& DecimalSeparator() const { return separator_; }
    // The back end's answer when the settings change.
    void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }

    // Told of a page's task (TForm::SetTaskDone) when the page first says
    // it has one and each time it is done or open again, after the page has
    // changed; nothing the pages show or do depends on it. The browser's back
    // end sets one (toolkit/web/lms.js reports to a learning management
    // system the page runs in); the Qt back end and the state-only one set
    // none, so there a task changes nothing at all.
    using TaskObserver = std::function<void(const TForm&)>;
    void SetTaskObserver(TaskObserver observer) { taskObserver_ = std::move(observer); }
    void TaskChanged(const TForm& form) const
    {
        if (taskObserver_) taskObserver_(form);
    }

    ApplicationPeer& peer() const { return *peer_; }
    // Every page created so far, in the order of creation.
    std::vector<TForm*> Forms() const;

private:
    void adopt(TForm* form, std::function<void()> forget);
    void destroyForms();

    TaskObserver taskObserver_;
    std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> peer_;
    TForm* mainForm_ = nullptr;
    std::vector<std::pair<TForm*, std::function<void()>>> forms_;
    std::vector<std::function<void()>> later_;
    std::string separator_ = ".";
    bool terminated_ = false;
};

extern TApplication* Application;

// The separator of the settings in force now (LC_ALL, LC_NUMERIC, LANG on
// Unix; the system's own on Windows; the browser's first language in the
// browser).
std::string regionalDecimalSeparator();

}  // namespace toolkit
