#include "controls.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>

#include "palette.h"
#include "platform.h"

namespace toolkit {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void place(QWidget* widget, const ControlRow& row)
{
    widget->setObjectName(qs(row.name));
    widget->setGeometry(row.left, row.top, row.width, row.height);
}

// The keyboard focus must be plain to see on teal, also on boxes that have no
// caption for the style to underline: a yellow ring around the control, or a
// dark dotted one inside a button's face.
void paintFocusRing(QWidget* widget, bool insideButtonFace)
{
    if (!widget->hasFocus()) return;
    QPainter painter(widget);
    if (insideButtonFace) {
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter.drawRect(widget->rect().adjusted(4, 4, -5, -5));
    } else {
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
    }
}

// `font` with its letters set closer, a twentieth of a pixel at a time and at
// most half a pixel, until `widest` of it is at most `width`; `font` itself
// when even that is not enough.
QFont closerToFit(const QFont& font, qreal width, const std::function<qreal(const QFont&)>& widest)
{
    QFont narrowed = font;
    for (qreal spacing = 0; widest(narrowed) > width && spacing > -0.5;) {
        spacing -= 0.05;
        narrowed.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return widest(narrowed) <= width ? narrowed : font;
}

// Screen readers see a label as static text named by its caption.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object)
{
    if (className == QLatin1String(TLabel::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLabel(static_cast<TLabel*>(object));
    return nullptr;
}

}  // namespace

TLabel::TLabel(QWidget* parent, const ControlRow& row, Ink pageInk)
    : QWidget(parent), ink_(row.font.ink), pageInk_(pageInk)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleLabel), true);
    (void)factoryInstalled;
    place(this, row);
    setFont(pageFont(row.font.pixels, row.font.bold));
    // Opaque in the page's teal, which it takes from the page; its ink is
    // its own. No palette of its own: with two hundred controls a palette
    // each is memory for nothing.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(qs(row.text));
}

void TLabel::SetCaption(const QString& text)
{
    text_ = text;
    updateGeometry();
    resize(sizeHint());
    update();
    if (speaking()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TLabel::SetLettersCloserToFit(int width)
{
    setFont(closerToFit(font(), width, [this](const QFont& face) {
        return QFontMetricsF(face, this).size(Qt::TextSingleLine | Qt::TextExpandTabs, text(), tabStop()).width();
    }));
    resize(sizeHint());
}

int TLabel::tabStop() const { return 8 * fontMetrics().averageCharWidth(); }

QSize TLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, this->text(), tabStop());
    return {text.width(), metrics.height()};
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop());
    painter.setPen(inkColour(ink_, pageInk_));
    painter.drawText(QRectF(rect()), text(), option);
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

TButton::TButton(QWidget* parent, const ControlRow& row) : QPushButton(qs(row.text), parent), Spoken(this)
{
    place(this, row);
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    paintFocusRing(this, true);
}

TCheckBox::TCheckBox(QWidget* parent, const ControlRow& row) : QCheckBox(parent), Spoken(this) { place(this, row); }

void TCheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    paintFocusRing(this, false);
}

void TRadioButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    paintFocusRing(this, false);
}

TRadioButton::TRadioButton(QWidget* parent, const ControlRow& row) : QRadioButton(parent), Spoken(this)
{
    place(this, row);
    setAutoExclusive(true);
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
    const QList<TRadioButton*> group = parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly);
    if (step == 0 || group.size() < 2) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const auto count = group.size();
    TRadioButton* next = group[(group.indexOf(this) + step + count) % count];
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

// The task texts were broken into rows that fit their boxes in the designed
// face. Where the stand-in face runs a little wider, the letters are set a
// fraction of a pixel closer (at most half a pixel) so each row stays one
// line rather than leaving a word alone on the next.
void TMemo::fitRowsToWidth(const QString& text, int width)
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
bool TMemo::canInsertFromMimeData(const QMimeData* source) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (source && (source == clipboard->mimeData(QClipboard::Clipboard) ||
                   (clipboard->supportsSelection() && source == clipboard->mimeData(QClipboard::Selection))))
        return true;
    return source && source->hasText() && !source->text().isEmpty();
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    const QString text = insertedText(source);
    if (text.isEmpty()) return;
    textCursor().insertText(text);
    ensureCursorVisible();
}

// While the left button is held outside the box, QPlainTextEdit scrolls by
// moves it makes up itself, every tenth of a second, with the left button
// down. Once a drag of the selection has ended, or the button has come up
// where the box did not see it, a made-up move would start a new drag that
// grabs the pointer with no button down, over and over. Only a move whose
// button is really down goes on; the press ends once the button is up.
static bool leftButtonUp() { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); }

void TMemo::mouseMoveEvent(QMouseEvent* event)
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
void TMemo::endPress(const QMouseEvent& move)
{
    QMouseEvent release(QEvent::MouseButtonRelease, move.position(), move.scenePosition(), move.globalPosition(),
                        Qt::LeftButton, Qt::NoButton, move.modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
}

TMemo::TMemo(QWidget* parent, const ControlRow& row, Ink pageInk) : QPlainTextEdit(parent), Spoken(this)
{
    place(this, row);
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
void TMemo::showWholeRowsOnly(int height)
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
