#include "form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "../tapplication.h"
#include "palette.h"
#include "platform.h"

namespace toolkit {

namespace {

// The window manager's frame as last seen on any page; every page has the
// same frame, so a page shown for the first time can take its outer size
// from it before it is mapped.
QMargins& knownFrame()
{
    static QMargins frame;
    return frame;
}

// Where a page with this designed outer rectangle opens: as designed where
// it lies wholly in the work area of its screen (the screen without its
// panels); otherwise moved inside it, and shrunk to it where larger, so
// that the frame's buttons stay in reach and the scroll bars reach the rest.
QRect onScreen(const QRect& designed)
{
    QScreen* screen = QGuiApplication::screenAt(designed.center());
    if (!screen) screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    // At a fractional scale (125 %, 150 %) the frame and the client are each
    // rounded to device pixels, which can put the frame's outer edge up to a
    // pixel and a half past where it was asked to be: keep that much from the
    // work area's right and bottom edges.
    const qreal scale = screen->devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 2;
    const QRect area = screen->availableGeometry().adjusted(0, 0, -rounding, -rounding);
    if (area.contains(designed)) return designed;
    QRect fitted(designed.topLeft(), designed.size().boundedTo(area.size()));
    fitted.moveTo(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()),
                  std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
}

// The window states in which the window manager, not the program, gives the
// page its place and size.
constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// True where `outer` spans its screen's work area from side to side or from
// top to bottom, as a window maximised in that direction does.
bool spansWorkArea(const QRect& outer)
{
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) return false;
    const QRect area = screen->availableGeometry();
    return (outer.left() <= area.left() && outer.right() >= area.right()) ||
           (outer.top() <= area.top() && outer.bottom() >= area.bottom());
}

// How much of the page's own margin, left of and above its controls, may be
// cut before a scroll bar is shown: all but the 2 px nearest the controls.
// A bar for a few pixels costs the student its own width of the view (14 px
// here, 17 px under Windows) and hides the row of buttons behind it.
int marginThatGivesWay(int margin) { return std::max(0, margin - 2); }

}  // namespace

FormWindow::FormWindow(TForm& form) : form_(form)
{
    const FormFrame& frame = form.Frame();
    setWindowTitle(qs(frame.title));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // only the page's controls take the focus, never the page itself
    setFont(pageFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kTeal);
    colours.setColor(QPalette::WindowText, inkColour(Ink::PageFont, frame.fontInk));
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    auto* area = new QWidget;
    area->setAutoFillBackground(true);
    setWidget(area);
}

void FormWindow::controlsMade()
{
    std::vector<std::pair<int, QWidget*>> tabbed;
    int right = 0, bottom = 0;
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    for (const auto& made : form_.controls()) {
        const ControlRow& row = made->Row();
        QWidget* control = widgetOf(*made);
        if (row.tabOrder != kNoTab) tabbed.emplace_back(row.tabOrder, control);
        else control->setFocusPolicy(Qt::NoFocus);
        right = std::max({right, row.left + row.width, control->geometry().right() + 1});
        bottom = std::max({bottom, row.top + row.height, control->geometry().bottom() + 1});
        left = std::min(left, row.left);
        top = std::min(top, row.top);
    }
    widget()->resize(right, bottom);
    leadingMargin_ = form_.controls().empty() ? QPoint() : QPoint(std::max(0, left), std::max(0, top));
    std::stable_sort(tabbed.begin(), tabbed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabbed.size(); ++i) setTabOrder(tabbed[i - 1].second, tabbed[i].second);
    if (!tabbed.empty()) firstInTabOrder_ = tabbed.front().second;
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar] { keepHiddenBarAtItsEnd(bar); });
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { keepHiddenBarAtItsEnd(bar); });
    }
    const FormFrame& frame = form_.Frame();
    resize(frame.width, frame.height);
}

QRect FormWindow::designedOuter() const
{
    const FormFrame& frame = form_.Frame();
    return QRect(frame.left, frame.top, frame.width, frame.height);
}

void FormWindow::applyDesignedGeometry()
{
    outer_ = onScreen(designedOuter());
    assumedFrame_ = knownFrame();
    resize(outer_.size().shrunkBy(assumedFrame_));
    move(outer_.topLeft());
    if (assumedFrame_.isNull()) {
        // The first page: the window manager is asked for its frame before
        // the page is shown. One that will not say (kwin_x11) frames it
        // first: the page is drawn only once its size has been corrected,
        // and the student never sees it larger by the title bar.
        if (const std::optional<QMargins> frame = frameBeforeFirstShow(this)) {
            // The client's place, with the frame around it where designed;
            // with no frame to know, the page keeps its frame-inclusive
            // place (a platform that still draws one puts it around).
            knownFrame() = assumedFrame_ = *frame;
            if (!frame->isNull()) setGeometry(outer_.marginsRemoved(assumedFrame_));
        } else {
            holdFirstFrame();
        }
    }
    followScreenChanges();
}

// A screen's work area changes while the program runs (a projector plugged
// in, a laptop undocked, a panel added): a page still where the program put
// it opens as at its first show on the new screen; one the student moved
// or resized stays where it was as long as it fits, and is otherwise moved
// and shrunk in the least.
void FormWindow::followScreenChanges()
{
    auto follow = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &FormWindow::keepOnScreen, Qt::QueuedConnection);
    };
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, follow);
    connect(qApp, &QGuiApplication::screenRemoved, this, &FormWindow::keepOnScreen, Qt::QueuedConnection);
}

void FormWindow::keepOnScreen()
{
    // A maximised, full-screen or minimised page is the window manager's to
    // fit; the place it is restored to is fitted here, and given back at
    // its next show.
    if (windowState() & kNotNormal) {
        if (seenOuter_.isValid()) seenOuter_ = onScreen(seenOuter_);
        return;
    }
    // Where the page is on the screen, as last seen while it was shown: a
    // hidden page's own geometry may still hold its frame's place.
    const QMargins frame = frameSettled_ ? knownFrame() : assumedFrame_;
    const QRect outer = isVisible() && windowHandle() ? windowHandle()->frameGeometry()
                        : seenOuter_.isValid()          ? seenOuter_
                                                        : outer_;
    const QRect fitted = onScreen(outer == outer_ ? designedOuter() : outer);
    if (fitted == outer) return;
    if (outer == outer_) outer_ = fitted;
    setGeometry(fitted.marginsRemoved(frame));
    if (!isVisible()) seenOuter_ = fitted;
}

void FormWindow::showPage()
{
    if (!shownBefore_) {
        shownBefore_ = true;
        applyDesignedGeometry();
        if (firstInTabOrder_) firstInTabOrder_->setFocus(Qt::OtherFocusReason);
    } else if (frameSettled_ && seenOuter_.isValid()) {
        // Back where it was last seen in the normal state: a window manager
        // letting a hidden window go may move it to where its frame was
        // (metacity does), and the page would then come back higher by its
        // title bar each time. A page left maximised comes back so, and
        // that place, given while it is still hidden, is the one the window
        // manager keeps to restore it to (given the screen's size instead,
        // the page stayed screen-sized when restored).
        // Qt's window may still hold a state the window manager has taken
        // away since (Qt missed fluxbox's restore from full screen), and would
        // ask for it again as it maps the page.
        constexpr Qt::WindowStates kept = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (windowHandle() && (windowHandle()->windowStates() & kept & ~keptState_))
            windowHandle()->setWindowStates(windowHandle()->windowStates() & ~kept);
        setGeometry(seenOuter_.marginsRemoved(knownFrame()));  // Qt drops the state with it
        if (keptState_ & Qt::WindowMaximized) setWindowState(windowState() | Qt::WindowMaximized);
        restoreOwed_ = keptState_ & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }
    show();
    raise();
    activateWindow();
    // A page left full screen is asked for full screen once it is shown at
    // its place: a full-screen window has no frame, and a window manager
    // may take the place of one that comes full screen for its frame's
    // (mutter does, and restored it a title bar too low and too short).
    if (keptState_ & Qt::WindowFullScreen) setWindowState(windowState() | Qt::WindowFullScreen);
    askAgainIfNotTaken(this);
}

void FormWindow::setVisible(bool visible)
{
    if (!visible && isVisible())
        keptState_ = windowStateOnScreen(this, windowState()) & (Qt::WindowMaximized | Qt::WindowFullScreen);
    QScrollArea::setVisible(visible);
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    const auto type = event->type();
    const bool moved = type == QEvent::Move || type == QEvent::Resize;
    if (frameSettled_ && isVisible() && windowHandle()) {
        if (moved && !(windowState() & kNotNormal)) {
            if (correctionsLeft_ > 0) takeRestoredPlace(windowHandle()->frameGeometry());
            else seeNormalPlace(windowHandle()->frameGeometry());
        }
        if (type == QEvent::WindowStateChange) {
            if (!(windowState() & kNotNormal)) {
                const QRect now = windowHandle()->frameGeometry();
                if (restoreOwed_ && seenOuter_.isValid() && now != seenOuter_) {
                    // Restored for the first time since it came back in its
                    // state: some window managers (icewm, fluxbox) restore a
                    // window they took in maximised or full screen to the
                    // screen's size or height, whatever place it was mapped
                    // at, and fluxbox restores one direction after the
                    // other; the page takes its normal place itself, again
                    // if the window manager's own restore comes after it.
                    restoringTo_ = seenOuter_;
                    correctionsLeft_ = kRestoreCorrections;
                    takeRestoredPlace(now);
                } else {
                    // Some window managers restore the size before they say so.
                    seeNormalPlace(now);
                }
                restoreOwed_ = false;
            } else if (!(windowState() & Qt::WindowMinimized)) {
                // The window manager grew the page before it said it was
                // maximising it, at once or one direction after the other
                // (fluxbox): the place before those steps is the normal one.
                while (spansWorkArea(seenOuter_) && !earlierSeenOuter_.empty()) {
                    seenOuter_ = earlierSeenOuter_.back();
                    earlierSeenOuter_.pop_back();
                }
            }
        }
    }
    if (!frameSettled_ && shownBefore_ && windowHandle() &&
        (moved || type == QEvent::WindowActivate || type == QEvent::Show)) {
        const QMargins frame = windowHandle()->frameMargins();
        // A page sized for another frame is corrected only once the window
        // manager's placement has reached Qt (a move or resize it made):
        // resized before, Qt sent its stale position along as the client's,
        // and kwin left the page a title bar too high.
        if (!frame.isNull() && (frame == assumedFrame_ || moved)) {
            frameSettled_ = true;
            knownFrame() = frame;
            if (isVisible() && !(windowState() & kNotNormal)) seeNormalPlace(windowHandle()->frameGeometry());
            // Corrected once, so that its outer size is the one it opened with.
            if (frame != assumedFrame_) resize(outer_.size().shrunkBy(frame));
            else releaseFirstFrame();
        }
    }
    return handled;
}

// Nothing of the page is drawn until the window system has given it the
// corrected size (Qt's window reports sizes only as they come from there),
// or a second has passed since the page came on the screen (a window
// manager that frames it and never says). The second counts from there,
// not from the show: a window manager slow to take the page in (kwin_x11
// on a busy machine took over a second) had the page drawn at its first
// size, a title bar too tall, and then shrunk. A page never mapped draws
// nothing anyway.
void FormWindow::holdFirstFrame()
{
    firstFrameHeld_ = true;
    setUpdatesEnabled(false);
    winId();
    for (auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
        connect(windowHandle(), changed, this, [this] {
            if (frameSettled_) releaseFirstFrame();
        });
    windowHandle()->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (firstFrameHeld_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(kFirstFrameHeldAtMostMs, this, &FormWindow::releaseFirstFrame);
    }
    return QScrollArea::eventFilter(watched, event);
}

void FormWindow::releaseFirstFrame()
{
    if (!firstFrameHeld_) return;
    firstFrameHeld_ = false;
    windowHandle()->removeEventFilter(this);
    setUpdatesEnabled(true);
}

// Asks for the place being restored to while the page stands elsewhere;
// once it stands there (or after a few tries, against a window manager
// that keeps it elsewhere), that is its normal place again.
void FormWindow::takeRestoredPlace(const QRect& outer)
{
    if (outer == restoringTo_ || --correctionsLeft_ < 0) {
        correctionsLeft_ = 0;
        seeNormalPlace(outer);
        return;
    }
    setGeometry(restoringTo_.marginsRemoved(knownFrame()));
}

void FormWindow::seeNormalPlace(const QRect& outer)
{
    // A page in its normal state has its normal frame: with another (fluxbox
    // takes the frame away first on the way to full screen), the place is a
    // step of the window manager's, not one to come back to.
    if (outer == seenOuter_ || (windowHandle() && windowHandle()->frameMargins() != knownFrame())) return;
    if (seenOuter_.isValid()) earlierSeenOuter_.push_back(seenOuter_);
    if (earlierSeenOuter_.size() > kEarlierPlacesKept) earlierSeenOuter_.erase(earlierSeenOuter_.begin());
    seenOuter_ = outer;
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    fitScrollBars();
    QScrollArea::resizeEvent(event);
}

// A bar only where the controls do not fit, after the page's margin has
// given way, and never one that only the other bar's width calls for when
// the other is not needed itself. (Qt's own rule counts a bar still shown
// from the last size, and knows no margin.)
void FormWindow::fitScrollBars()
{
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    QSize room = maximumViewportSize();  // less the bars that are on
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) room.rwidth() += barWidth;
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) room.rheight() += barHeight;
    const QSize content = widget()->size() - QSize(marginThatGivesWay(leadingMargin_.x()),
                                                   marginThatGivesWay(leadingMargin_.y()));
    bool across = content.width() > room.width();
    bool down = content.height() > room.height();
    if (down && !across) across = content.width() > room.width() - barWidth;
    if (across && !down) down = content.height() > room.height() - barHeight;
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Without its bar a direction has at most the margin to give: the view stands
// at the end, where the controls end, whatever asks it to move (the focus,
// a wheel, a key).
void FormWindow::keepHiddenBarAtItsEnd(QScrollBar* bar)
{
    const Qt::ScrollBarPolicy policy = bar == horizontalScrollBar() ? horizontalScrollBarPolicy() : verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAlwaysOff && bar->value() != bar->maximum()) bar->setValue(bar->maximum());
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (Application) Application->Terminate();
}

}  // namespace toolkit
