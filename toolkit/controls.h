#pragma once
// The kinds of control a page is built from, each a thin Qt widget with the
// look and behaviour the pages expect. A control's click event fires for a
// user's click (mouse, Space, or Enter on a button) and never when code
// changes its state.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "control_table.h"
#include "spoken.h"

namespace toolkit {

// One line of static text, opaque in the page colour, sized to its text from
// its left and top edges. A tab advances to the next stop, stops every eight
// average character widths of the label's font. Screen readers see static
// text named by it. A plain widget that paints its text itself: Qt's own
// label keeps much more for each of the seventy-five labels.
class TLabel : public QWidget {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const ControlRow& row, Ink pageInk);
    const QString& text() const { return text_; }
    void SetCaption(const QString& text);
    // Sets the letters a little closer (by at most half a pixel each) so that
    // the text fits `width`, for a caption that runs wider in the stand-in
    // face than its designed box and would run into its neighbour.
    void SetLettersCloserToFit(int width);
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

// A push button; Enter and Space press it when it has the focus. Never a
// default button.
class TButton : public QPushButton, public Spoken {
    Q_OBJECT
public:
    TButton(QWidget* parent, const ControlRow& row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A 17 x 17 box whose caption is never seen.
class TCheckBox : public QCheckBox, public Spoken {
    Q_OBJECT
public:
    TCheckBox(QWidget* parent, const ControlRow& row);
    bool Checked() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A 17 x 17 radio mark, exclusive among the radio buttons of its page. The
// arrow keys move to the previous or next one and check it, as in any radio
// group.
class TRadioButton : public QRadioButton, public Spoken {
    Q_OBJECT
public:
    TRadioButton(QWidget* parent, const ControlRow& row);
    bool Checked() const { return isChecked(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A bordered, editable multi-line box with word wrap and no scroll bars.
// Enter starts a new row; Tab and Shift+Tab move the focus. A paste or a
// drop of text inserts it; one with no text (an empty clipboard, a clipboard
// whose owner has ended) does nothing.
class TMemo : public QPlainTextEdit, public Spoken {
    Q_OBJECT
public:
    TMemo(QWidget* parent, const ControlRow& row, Ink pageInk);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void endPress(const QMouseEvent& move);
    void fitRowsToWidth(const QString& text, int width);
    void showWholeRowsOnly(int height);
};

}  // namespace toolkit
