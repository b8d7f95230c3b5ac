#pragma once
// The window of a page (TForm): a top-level scroll area at the page's
// designed outer position and size, teal, with the page font, holding the
// controls at fixed pixel positions. Scroll bars appear when the window is
// smaller than the area its controls cover, and only where it is.
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "peers.h"

namespace toolkit {

class FormWindow : public QScrollArea, public FormPeer {
    Q_OBJECT
public:
    explicit FormWindow(TForm& form);

    TForm& form() const { return form_; }
    // The widget the controls stand on.
    QWidget* client() const { return widget(); }
    // Every control is made: the client area takes their size, the tab order
    // the table's, and the window its designed size.
    void controlsMade();
    // Shows the page, brings it to the front and activates it. The designed
    // geometry (moved and shrunk into a smaller screen's work area) is
    // applied only before the first show: a page the student moved or
    // resized comes back as it was left.
    void showPage();
    // Hidden, a page keeps its window state (maximised, full screen) for
    // its next show: some window managers clear it as they let it go.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect designedOuter() const;
    void applyDesignedGeometry();
    void holdFirstFrame();
    void releaseFirstFrame();
    static constexpr int kFirstFrameHeldAtMostMs = 1000;
    void followScreenChanges();
    void keepOnScreen();
    void fitScrollBars();
    void keepHiddenBarAtItsEnd(QScrollBar* bar);
    void seeNormalPlace(const QRect& outer);
    void takeRestoredPlace(const QRect& outer);

    TForm& form_;
    QWidget* firstInTabOrder_ = nullptr;
    bool shownBefore_ = false;
    bool frameSettled_ = false;
    bool firstFrameHeld_ = false;
    QMargins assumedFrame_;
    QRect outer_;  // the outer rectangle the program last gave the page
    // The outer rectangle last seen on the screen in the normal window
    // state (not maximised, full screen or minimised), and a few before it.
    QRect seenOuter_;
    std::vector<QRect> earlierSeenOuter_;
    static constexpr std::size_t kEarlierPlacesKept = 3;
    Qt::WindowStates keptState_;  // maximised or full screen when last hidden
    bool restoreOwed_ = false;  // shown again so, and not restored since
    // The normal place a page restored after a trip is being given, and how
    // many more times it is asked for.
    QRect restoringTo_;
    int correctionsLeft_ = 0;
    static constexpr int kRestoreCorrections = 3;
    QPoint leadingMargin_;  // the empty page left of and above the controls
};

// The widget of a control.
inline QWidget* widgetOf(const TControl& control) { return control.peer().widget(); }
inline FormWindow& windowOf(const TForm& form) { return static_cast<FormWindow&>(form.peer()); }

}  // namespace toolkit
