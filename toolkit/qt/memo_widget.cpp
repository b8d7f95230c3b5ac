#include "memo_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "palette.h"
#include "platform.h"

namespace toolkit {

// The task texts were broken into rows that fit their boxes in the designed
// face. Where the stand-in face runs a little wider, the letters are set a
// fraction of a pixel closer (at most half a pixel) so each row stays one
// line rather than leaving a word alone on the next.
void MemoWidget::fitRowsToWidth(const QString& text, int width)
{
    const QStringList rows = text.split(QLatin1Char('\n'));
    auto widest = [&rows](const QFont& face) {
        const QFontMetricsF metrics(face);
        qreal most = 0;
        for (const QString& rowText : rows) most = std::max(most, metrics.horizontalAdvance(rowText.trimmed()));
        return most;
    };
    setFont(closerToFit(font(), width - 1, widest));
}

// Only text is ever inserted, without NULs (a screen reader's text would end
// at one); data that holds none (an X11 clipboard without an owner gives
// such) is not let in. A paste takes its text from the clipboard or the
// primary selection once, waiting for a slow owner only so long; Qt's own
// paste would ask it several times, five seconds each.
static QString insertedText(const QMimeData* source)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QString text;
    if (source && source == clipboard->mimeData(QClipboard::Clipboard)) text = pastedText(*source, QClipboard::Clipboard);
    else if (source && clipboard->supportsSelection() && source == clipboard->mimeData(QClipboard::Selection))
        text = pastedText(*source, QClipboard::Selection);
    else if (source && source->hasText()) text = source->text();
    return text.remove(QChar(0));
}

// A paste may always be offered: whether it holds text is known only once
// its owner has answered. A drop is let in only with text in it.
bool MemoWidget::canInsertFromMimeData(const QMimeData* source) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (source && (source == clipboard->mimeData(QClipboard::Clipboard) ||
                   (clipboard->supportsSelection() && source == clipboard->mimeData(QClipboard::Selection))))
        return true;
    return source && source->hasText() && !source->text().isEmpty();
}

int MemoWidget::room() const
{
    const QTextCursor cursor = textCursor();
    // The document counts one more character than the text holds.
    const int length = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return std::max(0, kMostCharacters - length);
}

// The program's texts are Czech whatever the locale: "20 000".
static QString czechNumber(qsizetype number) { return QLocale(QLocale::Czech).toString(number); }

void MemoWidget::tellWhy(const QString& why)
{
    const QRect caret = cursorRect();
    QToolTip::showText(viewport()->mapToGlobal(caret.bottomLeft()), why, this, QRect(), 10000);
}

// Text inserted in one piece is cut where it no longer fits (never inside
// a character that takes two UTF-16 units): a box of megabytes took seconds
// to lay out, and then a second for every key.
void MemoWidget::insertFromMimeData(const QMimeData* source)
{
    QString text = insertedText(source);
    if (text.isEmpty()) return;
    const int fits = room();
    if (text.size() > fits) {
        int cut = fits;
        if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
        const auto whole = text.size();
        text.truncate(cut);
        tellWhy(cut == 0 ? QStringLiteral("Nic nebylo vloženo: pole je plné, pojme nejvýše %1 znaků.")
                               .arg(czechNumber(kMostCharacters))
                         : QStringLiteral("Vloženo jen prvních %1 z %2 znaků: pole pojme nejvýše %3 znaků.")
                               .arg(czechNumber(cut), czechNumber(whole), czechNumber(kMostCharacters)));
        if (text.isEmpty()) return;
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

void MemoWidget::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool adds = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\r'));
    if (adds && !event->matches(QKeySequence::Paste) && typed.size() > room()) {
        tellWhy(QStringLiteral("Pole je plné: pojme nejvýše %1 znaků.").arg(czechNumber(kMostCharacters)));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// While the left button is held outside the box, QPlainTextEdit scrolls by
// moves it makes up itself, every tenth of a second, with the left button
// down. Once a drag of the selection has ended, or the button has come up
// where the box did not see it, a made-up move would start a new drag that
// grabs the pointer with no button down, over and over. Only a move whose
// button is really down goes on; the press ends once the button is up.
static bool leftButtonUp() { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); }

void MemoWidget::mouseMoveEvent(QMouseEvent* event)
{
    const bool pressed = event->buttons() & Qt::LeftButton;
    if (pressed && leftButtonUp()) {
        endPress(*event);
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
    if (pressed && leftButtonUp()) endPress(*event);  // a drag ran, and ended with the button
}

// The release the box never had: stops its auto-scroll and ends the press.
void MemoWidget::endPress(const QMouseEvent& move)
{
    QMouseEvent release(QEvent::MouseButtonRelease, move.position(), move.scenePosition(), move.globalPosition(),
                        Qt::LeftButton, Qt::NoButton, move.modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
}

MemoWidget::MemoWidget(QWidget* parent, TControl& memo, Ink pageInk) : QPlainTextEdit(parent), ControlPeer(memo)
{
    const ControlRow& row = memo.Row();
    setObjectName(qs(row.name));
    setGeometry(row.left, row.top, row.width, row.height);
    setFont(pageFont(row.font.pixels, row.font.bold));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kTeal);
    colours.setColor(QPalette::Text, inkColour(row.font.ink, pageInk));
    setPalette(colours);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);  // room for one more row in a low box
    fitRowsToWidth(qs(row.text), row.width - 2 * frameWidth() - 2 * static_cast<int>(document()->documentMargin()));
    setPlainText(qs(row.text));
    moveCursor(QTextCursor::Start);
    showWholeRowsOnly(row.height);
}

// Show whole rows only: a row cut at the bottom edge reads as garbage, and
// a cut descender turns "0,96" into "0.96"; the rows below come into view as
// the caret moves. A row is as high as the text layout sets a line of this
// face, its ascent and descent rounded up together: at some sizes a pixel
// more than the font's line spacing, which rounds them one by one.
void MemoWidget::showWholeRowsOnly(int height)
{
    const QTextBlock first = document()->firstBlock();
    document()->documentLayout()->blockBoundingRect(first);  // lays the first row out
    const int rowHeight = first.layout() && first.layout()->lineCount() > 0
                              ? static_cast<int>(std::ceil(first.layout()->lineAt(0).height()))
                              : fontMetrics().lineSpacing();
    const int inside = height - 2 * frameWidth();
    const int margin = static_cast<int>(document()->documentMargin());
    const int rows = std::max(1, (inside - margin) / rowHeight);
    setViewportMargins(0, 0, 0, std::max(0, inside - margin - rows * rowHeight));
}

}  // namespace toolkit
