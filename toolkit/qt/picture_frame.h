#pragma once
// A picture frame, the widget of a page's image (TImage): shows one
// embedded picture at its own size with its top-left pixel on the frame's
// top-left pixel. Never scaled to the frame or centred in it; every pixel drawn; where the
// frame is larger the page shows, where it is smaller the picture is cut. No
// border, and clicks do nothing. Screen readers see it as a graphic; the page
// names it by what its picture shows.
#include <QPixmap>
#include <QWidget>

#include "peers.h"

namespace toolkit {

// The embedded picture of an identifier for a screen of the given device
// pixel ratio, decoded the first time it is drawn and then kept by the
// application object: the pictures of hidden pages cost nothing at start-up.
// At ratio 1 it is ":/pictures/<id>.png" as stored; at 2 and 3 the renderings
// at that resolution, "<id>@2x.png" and "<id>@3x.png"; at a ratio in between,
// the next larger rendering scaled down smoothly. Its own device pixel ratio
// is the one asked for, so it covers the picture's size in logical pixels.
// A shared copy (no pixels are copied), so that no later decode can take it away.
QPixmap picturePixmap(const QString& id, qreal devicePixelRatio = 1.0);

class PictureWidget : public QWidget, public ControlPeer {
    Q_OBJECT
public:
    PictureWidget(QWidget* parent, TControl& image);
    QWidget* widget() override { return this; }
    QString pictureId() const { return id_; }
    // The picture as drawn on the frame's screen.
    QPixmap picture() const { return picturePixmap(id_, devicePixelRatio()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString id_;
};

}  // namespace toolkit
