#pragma once
// What the program does differently by system, in one place.
#include <QClipboard>
#include <QKeyEvent>
#include <QMargins>
#include <QMimeData>
#include <QString>
#include <QWidget>
#include <chrono>
#include <optional>

namespace toolkit {

// Makes the faces ready before the font database is first filled. Windows
// and the browser have none of the faces the pages ask for, so the program
// registers the page face it carries (DejaVu Sans Condensed, regular and
// bold) there, lest the texts be set in another face at other widths. Where
// fonts come from fontconfig, the system's font configuration is loaded
// ahead of Qt, without the parse of the optional rules fontconfig merely
// offers. Elsewhere the installed fonts are taken as they are.
void prepareFonts();

// The width (a QFont stretch) the page font asks for, or 0 for none. In the
// browser the carried face is listed as the semi-condensed width of
// "DejaVu Sans", beside the wide face Qt brings along there: the page font
// asks for that width, or the wide face is taken and captions collide.
// Elsewhere the family name alone finds the face.
int pageFaceStretch();

// Windows announces changed regional settings to every window; the program
// then re-reads its decimal separator, as on a locale change.
void watchRegionalSettings();

// Called once the run loop has been told to stop. On the desktop the loop
// then returns and the program ends by itself. In the browser the loop never
// returns: the program ends here, and the page around it is told, so that it
// takes the program's picture away.
void endProgram();

// A window the program has hidden stays withdrawn, whatever a window
// manager does: on X11 one that maps it again (one still finishing an
// earlier map, or one restarted after another died that left it marked
// normal) finds it withdrawn again at once. Elsewhere nothing is needed.
void keepHiddenWindowsWithdrawn();

// The frame the window manager will give a page, asked for before the page
// is first shown so that it opens at its outer size at once
// (_NET_REQUEST_FRAME_EXTENTS on X11): the frame; no frame where no window
// manager runs (or elsewhere: Windows knows its frames); nothing where a
// window manager will frame the page but did not say how (kwin_x11 answers
// no such request) or not within kFrameAnswerWait.
std::optional<QMargins> frameBeforeFirstShow(QWidget* page);
inline constexpr std::chrono::milliseconds kFrameAnswerWait{250};

// A key held down reaches the program as presses of a key that is down
// already, with no release between them, on every platform: on X11 the
// server is asked for that (XKB's detectable auto-repeat) instead of a
// release before every repeat, which Qt tells from a real one only when the
// next press has already arrived. Elsewhere it is so by itself.
// Also starts the watch that pressRepeatsAHeldKey answers from.
void reportHeldKeysWithoutReleases();

// Whether a key press is a held key's repeat, where the window system says
// so for certain: on X11 a press the keyboard made (or another program sent)
// is seen there on its own, by XInput 2's raw events, and the server's
// repeats of a held key are not. Knowing it does not depend on seeing the
// key's release, which goes elsewhere when it comes while no page of the
// program has the keyboard (between one page hidden and the next shown).
// Nothing where it cannot be told (no XInput 2, not yet watched, or another
// system): the program then counts the keys down itself.
std::optional<bool> pressRepeatsAHeldKey(const QKeyEvent& press);

// A window manager can lose a request to show a window (openbox, starting
// up, loses one now and then): a page shown but still not on the screen a
// second later, which the window manager has not taken at all (on X11: not
// mapped and no WM_STATE), is asked for again, after 1, 2, 4 and 8 s. A page
// the window manager holds back on purpose (minimised, on another
// workspace) has its WM_STATE and is left alone. Elsewhere nothing is needed.
void askAgainIfNotTaken(QWidget* page);

// The state (maximised, full screen) the window manager shows the page in
// now, where it can be asked: on X11 its _NET_WM_STATE, which Qt's own view
// can miss a change of (fluxbox's restore from full screen after a page came
// back so). Elsewhere, and where it cannot be read, `qtSays`.
Qt::WindowStates windowStateOnScreen(QWidget* page, Qt::WindowStates qtSays);

// On a Wayland session that offers X11 too (Xwayland), the order in which
// Qt is to try its windowing plugins, X11's first and Wayland's after it
// ("xcb;wayland"), unless the user chose one (QT_QPA_PLATFORM): Wayland lets
// no program place its windows, so the pages would open anywhere and come
// back centred. Null where Qt's own order stands, and elsewhere.
char* platformOrderOnWayland();

// Qt asks for the user's runtime folder while the application object is
// made and, where none is named, creates one in the temp folder. Called
// before it is made, provideRuntimeFolder names a private one for Qt (the
// session's, or one made for the moment); releaseRuntimeFolder, called once
// it stands, removes what was made and restores the environment. Nothing is
// left behind. Elsewhere both do nothing.
void provideRuntimeFolder();
void releaseRuntimeFolder();

// How long a paste waits for the owner of the clipboard (or of X11's primary
// selection) to hand over its text; the page does not answer meanwhile.
// Owners on the same machine answer within milliseconds.
inline constexpr std::chrono::milliseconds kPasteWait{1000};

// The text a paste takes from `source`, Qt's data of the clipboard or of
// the primary selection (`mode`), asked for once; empty when there is none,
// or the owner refuses or does not answer within kPasteWait. On X11 another
// program's text is asked for on a connection of the program's own;
// elsewhere, and for the program's own text, Qt hands it over.
QString pastedText(const QMimeData& source, QClipboard::Mode mode);
QString pastedTextThroughQt(const QMimeData& source);

}  // namespace toolkit
