#pragma once
// A picture frame: shows one picture of the catalogue at its own pixel size
// with its top-left pixel on the frame's top-left pixel. Never scaled or
// centred; every pixel drawn; where the frame is larger the page shows, where
// it is smaller the picture is cut. No border, and clicks do nothing.
#include <QPixmap>
#include <QWidget>

#include "../toolkit/control_table.h"

namespace exercise {

class PictureFrame : public QWidget {
    Q_OBJECT
public:
    PictureFrame(QWidget* parent, const toolkit::ControlRow& row);
    QString pictureId() const { return id_; }
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString id_;
    QPixmap picture_;
};

// The embedded image of a catalogue identifier, loaded once per run.
const QPixmap& picturePixmap(const QString& id);

}  // namespace exercise
