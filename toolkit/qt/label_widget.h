#pragma once
// The widget of a label (TLabel): one line of static text, opaque in the
// page colour, sized to its text from its left and top edges. A tab advances
// to the next stop, stops every eight average character widths of the
// label's font. Screen readers see static text named by it. A plain widget
// that paints its text itself: Qt's own label keeps much more for each of
// the seventy-five labels.
#include <QWidget>

#include "peers.h"

namespace toolkit {

class LabelWidget : public QWidget, public ControlPeer {
    Q_OBJECT
public:
    LabelWidget(QWidget* parent, TControl& label, Ink pageInk);
    QWidget* widget() override { return this; }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Sets the letters a little closer (by at most half a pixel each) so that
    // the text fits `width`, for a caption that runs wider in the stand-in
    // face than its designed box and would run into its neighbour.
    void setLettersCloserToFit(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    int tabStop() const;

    QString text_;
    // The ink is looked up as the label paints: a system colour follows a
    // palette or theme change made while the program runs.
    Ink ink_;
    Ink pageInk_;
};

}  // namespace toolkit
