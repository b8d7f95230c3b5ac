#include "picture_frame.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include "picture_catalogue.h"

namespace exercise {

namespace {

// Screen readers see a picture frame as a graphic named by what it shows.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureFrame::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

const QPixmap& picturePixmap(const QString& id)
{
    static QHash<QString, QPixmap> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end()) {
        // Qt's own PNG reader, at once: left to guess, Qt would first load
        // every image plugin to ask it about the file.
        QImageReader reader(QStringLiteral(":/pictures/%1.png").arg(id), "png");
        reader.setAutoDetectImageFormat(false);
        found = loaded.insert(id, QPixmap::fromImage(reader.read()));
    }
    return *found;
}

PictureFrame::PictureFrame(QWidget* parent, const toolkit::ControlRow& row)
    : QWidget(parent), id_(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())))
{
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    setGeometry(row.left, row.top, row.width, row.height);
    setFocusPolicy(Qt::NoFocus);
    static const bool factoryInstalled = (QAccessible::installFactory(accessiblePicture), true);
    (void)factoryInstalled;
    if (const auto info = findPicture(row.text)) setAccessibleName(QString::fromUtf8(info->text.data(), static_cast<qsizetype>(info->text.size())));
}

void PictureFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
}

}  // namespace exercise
