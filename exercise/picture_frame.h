#pragma once
// A picture frame: shows one picture of the catalogue at its own pixel size
// with its top-left pixel on the frame's top-left pixel. Never scaled or
// centred; every pixel drawn; where the frame is larger the page shows, where
// it is smaller the picture is cut. No border, and clicks do nothing.
#include <QPixmap>
#include <QWidget>

#include "../toolkit/control_table.h"

namespace exercise {

// The embedded image of a catalogue identifier, decoded the first time it is
// drawn and then kept for the run: the pictures of hidden pages cost nothing
// at start-up.
const QPixmap& picturePixmap(const QString& id);

class PictureFrame : public QWidget {
    Q_OBJECT
public:
    PictureFrame(QWidget* parent, const toolkit::ControlRow& row);
    QString pictureId() const { return id_; }
    const QPixmap& picture() const { return picturePixmap(id_); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString id_;
};

}  // namespace exercise
