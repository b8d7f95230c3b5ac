#pragma once
// The widget of a task box (TMemo): bordered, editable, multi-line, with
// word wrap and no scroll bars. Enter starts a new row; Tab and Shift+Tab
// move the focus. A paste or a drop of text inserts it; one with no text (an
// empty clipboard, a clipboard whose owner has ended) does nothing.
#include <QPlainTextEdit>

#include "peers.h"

namespace toolkit {

class MemoWidget : public QPlainTextEdit, public ControlPeer {
    Q_OBJECT
public:
    MemoWidget(QWidget* parent, TControl& memo, Ink pageInk);
    QWidget* widget() override { return this; }

    // The most characters a task box holds: forty times its longest
    // task, and still a key answered at once (the box lays a paragraph out
    // whole at every change; bench/page_gui_operations.cpp). A paste or a
    // drop that would make the text longer is cut to fit, a key that would
    // is refused, and the student is told why, in a tool tip at the caret
    // that screen readers present; what the box held stays.
    static constexpr int kMostCharacters = 10000;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Room left for inserted text, the selection it replaces counted free.
    int room() const;
    void tellWhy(const QString& why);
    void endPress(const QMouseEvent& move);
    void fitRowsToWidth(const QString& text, int width);
    void showWholeRowsOnly(int height);
};

}  // namespace toolkit
