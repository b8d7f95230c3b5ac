#include "picture_frame.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPainter>

namespace toolkit {

namespace {

// Screen readers see a picture frame as a graphic.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String(TImage::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

const QPixmap& picturePixmap(const QString& id)
{
    static QHash<QString, QPixmap> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end()) found = loaded.insert(id, QPixmap(QStringLiteral(":/pictures/%1.png").arg(id)));
    return *found;
}

TImage::TImage(QWidget* parent, const ControlRow& row)
    : QWidget(parent), id_(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())))
{
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    setGeometry(row.left, row.top, row.width, row.height);
    setFocusPolicy(Qt::NoFocus);
    static const bool factoryInstalled = (QAccessible::installFactory(accessiblePicture), true);
    (void)factoryInstalled;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
}

}  // namespace toolkit
