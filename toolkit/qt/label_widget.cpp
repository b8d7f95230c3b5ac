#include "label_widget.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QTextOption>

#include "palette.h"
#include "spoken.h"

namespace toolkit {

namespace {

// Screen readers see a label as static text named by its caption.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LabelWidget*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object)
{
    if (className == QLatin1String(LabelWidget::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLabel(static_cast<LabelWidget*>(object));
    return nullptr;
}

}  // namespace

LabelWidget::LabelWidget(QWidget* parent, TControl& label, Ink pageInk)
    : QWidget(parent), ControlPeer(label), ink_(label.Row().font.ink), pageInk_(pageInk)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleLabel), true);
    (void)factoryInstalled;
    const ControlRow& row = label.Row();
    setObjectName(qs(row.name));
    setGeometry(row.left, row.top, row.width, row.height);
    setFont(pageFont(row.font.pixels, row.font.bold));
    // Opaque in the page's teal, which it takes from the page; its ink is
    // its own. No palette of its own: with two hundred controls a palette
    // each is memory for nothing.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::setText(const QString& text)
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

void LabelWidget::setLettersCloserToFit(int width)
{
    setFont(closerToFit(font(), width, [this](const QFont& face) {
        return QFontMetricsF(face, this).size(Qt::TextSingleLine | Qt::TextExpandTabs, text(), tabStop()).width();
    }));
    resize(sizeHint());
}

int LabelWidget::tabStop() const { return 8 * fontMetrics().averageCharWidth(); }

QSize LabelWidget::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, this->text(), tabStop());
    return {text.width(), metrics.height()};
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop());
    painter.setPen(inkColour(ink_, pageInk_));
    painter.drawText(QRectF(rect()), text(), option);
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

}  // namespace toolkit
