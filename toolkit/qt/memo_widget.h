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
