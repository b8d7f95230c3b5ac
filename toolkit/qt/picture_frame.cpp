#include "picture_frame.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "application_peer.h"

namespace toolkit {

namespace {

// Screen readers see a picture frame as a graphic.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureWidget::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

constexpr int kLargestRendering = 3;

// The stored file for ratios 1, 2 and 3; between them the next larger one,
// and above 3 the largest, scaled smoothly to the screen's pixels.
// Read with Qt's own reader of the format at once: left to guess, Qt would
// first load every image plugin to ask it about the file.
QImage storedPicture(const QString& path, const char* format = "png")
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap renderingFor(const QString& id, qreal ratio)
{
    if (ratio <= 1.0) {
        // A picture of the first page is stored uncompressed as well: read so,
        // the first frame needs neither the PNG decoder nor its inflater.
        const QString uncompressed = QStringLiteral(":/pictures/%1.bmp").arg(id);
        if (QFile::exists(uncompressed)) return QPixmap::fromImage(storedPicture(uncompressed, "bmp"));
        return QPixmap::fromImage(storedPicture(QStringLiteral(":/pictures/%1.png").arg(id)));
    }
    const int stored = std::min(kLargestRendering, static_cast<int>(std::ceil(ratio - 1e-6)));
    QImage image = storedPicture(QStringLiteral(":/pictures/%1@%2x.png").arg(id).arg(stored));
    if (!qFuzzyCompare(ratio, static_cast<qreal>(stored))) {
        const QSizeF logical = QSizeF(image.size()) / stored;
        image = image.convertToFormat(QImage::Format_RGB32)
                    .scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The pictures decoded so far. They belong to the application object, so
// that they go before Qt's application does, not after it with the statics.
class LoadedPictures : public QObject {
public:
    using QObject::QObject;
    QHash<QString, QPixmap> byKey;
};

QHash<QString, QPixmap>& loadedPictures()
{
    static QPointer<LoadedPictures> loaded;
    if (!loaded)
        loaded = new LoadedPictures(applicationObject());
    return loaded->byKey;
}

}  // namespace

QPixmap picturePixmap(const QString& id, qreal devicePixelRatio)
{
    QHash<QString, QPixmap>& loaded = loadedPictures();
    const QString key = devicePixelRatio <= 1.0 ? id : id + QStringLiteral("@%1").arg(devicePixelRatio);
    auto found = loaded.find(key);
    if (found == loaded.end()) found = loaded.insert(key, renderingFor(id, devicePixelRatio));
    return *found;
}

PictureWidget::PictureWidget(QWidget* parent, TControl& image)
    : QWidget(parent), ControlPeer(image), id_(qs(image.Row().text))
{
    const ControlRow& row = image.Row();
    setObjectName(qs(row.name));
    setGeometry(row.left, row.top, row.width, row.height);
    setFocusPolicy(Qt::NoFocus);
    static const bool factoryInstalled = (QAccessible::installFactory(accessiblePicture), true);
    (void)factoryInstalled;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), picture());
}

}  // namespace toolkit
