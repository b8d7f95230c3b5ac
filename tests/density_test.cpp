// What holds at any screen density (run at device pixel ratios 1 and 2):
// no label covers the text of another on its line, fresh or solved, every
// task box shows each row of its text whole, and a formula frame shows a
// picture rendered for the screen, cut by the frame.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "../exercises/exercise_form.h"
#include "gui_support.h"

namespace {

using Density = ProgramTest;

const QRgb kTeal = qRgb(0, 128, 128);

// The rectangle, in the page's logical pixels, of the text a label draws:
// every pixel of it that is not the page colour.
QRect inkOf(toolkit::LabelWidget* label)
{
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = drawn.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.pixel(x, y) | 0xff000000u) != kTeal) ink |= QRect(x, y, 1, 1);
    if (ink.isNull()) return {};
    const QPoint from(static_cast<int>(std::floor(ink.left() / ratio)), static_cast<int>(std::floor(ink.top() / ratio)));
    const QPoint to(static_cast<int>(std::ceil((ink.right() + 1) / ratio)), static_cast<int>(std::ceil((ink.bottom() + 1) / ratio)));
    return QRect(label->pos() + from, label->pos() + to - QPoint(1, 1));
}

// A label drawn later lies over the ones before it: none may lie on the text
// of an earlier one.
void expectNoLabelCoversAnother(toolkit::TForm* page, const char* state)
{
    const QList<toolkit::LabelWidget*> labels =
        window(page)->client()->findChildren<toolkit::LabelWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (!labels[i]->isVisible()) continue;
        const QRect text = inkOf(labels[i]);
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (labels[j]->isVisible())
                EXPECT_FALSE(labels[j]->geometry().intersects(text))
                    << page->Frame().title << " " << state << ": " << qPrintable(labels[j]->objectName())
                    << " covers the text of " << qPrintable(labels[i]->objectName()) << " (" << labels[i]->text().toStdString()
                    << ") at ratio " << window(page)->devicePixelRatio();
    }
}

TEST_F(Density, NoLabelCoversTheTextOfAnotherOnAnyPageFreshOrSolved)
{
    expectNoLabelCoversAnother(page(1), "main");
    for (int n = 1; n <= 3; ++n) {
        openExercise(n);
        auto* form = static_cast<TExerciseForm*>(page(n + 2));
        expectNoLabelCoversAnother(page(2), "selection");
        expectNoLabelCoversAnother(form, "fresh");
        for (const exercise::ChoiceGroup& group : form->model().description().groups)
            click(named<toolkit::TCheckBox>(form, group.candidates[group.correct - 1].checkBox));
        click(form->Button3);
        ASSERT_TRUE(form->model().resultsShown());
        expectNoLabelCoversAnother(form, "solved");
        click(form->Button2);
    }
}

// The pixel rows, from the top of `image`, that hold any pixel not the page's
// teal; {-1, -1} when none does.
std::pair<int, int> inkRows(const QImage& image, int from, int to)
{
    std::pair<int, int> rows{-1, -1};
    for (int y = std::max(0, from); y < std::min(to, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != kTeal) {
                if (rows.first < 0) rows.first = y;
                rows.second = y;
                break;
            }
    return rows;
}

// The ink rows of `text` set alone on its baseline, in device pixels from
// that baseline: how far the line's letters reach up and down.
std::pair<int, int> inkAroundBaseline(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetricsF metrics(font);
    const int above = static_cast<int>(std::ceil(metrics.ascent() * 2)), below = static_cast<int>(std::ceil(metrics.descent() * 2));
    QImage sheet(QSize(static_cast<int>(metrics.horizontalAdvance(text)) + 8, above + below) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(kTeal);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(QColor(0, 255, 0));
    painter.drawText(QPointF(2, above), text);
    painter.end();
    const auto rows = inkRows(sheet, 0, sheet.height());
    const int baseline = static_cast<int>(std::lround(above * ratio));
    return {rows.first - baseline, rows.second - baseline};
}

// Every row of every task box, on the selection page and the exercise
// pages: the box holds the row in one line, and draws that line whole, its
// highest accent and its lowest descender inside the box as the same text
// set alone shows them; rows below the box's height are not begun. Blank
// rows are the text's own and show nothing.
TEST_F(Density, EveryTaskBoxDrawsEachRowOfItsTextWholeInOneLine)
{
    for (int n = 2; n <= 5; ++n) {
        toolkit::TForm* form = page(n);
        for (toolkit::TForm* other : {page(1), page(2), page(3), page(4), page(5)}) other->SetVisible(false);
        form->Show();
        QApplication::processEvents();
        for (toolkit::MemoWidget* memo : window(form)->client()->findChildren<toolkit::MemoWidget*>()) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 at ratio %3")
                                        .arg(window(form)->windowTitle(), memo->objectName())
                                        .arg(memo->devicePixelRatio())));
            const qreal ratio = memo->devicePixelRatio();
            const QImage shown = memo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.height(), static_cast<int>(std::lround(memo->viewport()->height() * ratio)));
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
                if (block.text().trimmed().isEmpty()) continue;
                QTextLayout* layout = block.layout();
                ASSERT_EQ(layout->lineCount(), 1) << "the row \"" << block.text().toStdString() << "\" is broken";
                const QTextLine line = layout->lineAt(0);
                QTextCursor start(block);
                const int top = memo->cursorRect(start).top();
                ASSERT_LT(top, memo->viewport()->height()) << "the row \"" << block.text().toStdString() << "\" is not shown";
                const int baseline = static_cast<int>(std::lround((top + line.ascent()) * ratio));
                const auto reach = inkAroundBaseline(block.text(), memo->font(), ratio);
                const auto drawn = inkRows(shown, baseline + reach.first, baseline + reach.second + 1);
                EXPECT_EQ(drawn.first - baseline, reach.first) << "top of \"" << block.text().toStdString() << "\"";
                EXPECT_EQ(drawn.second - baseline, reach.second) << "bottom of \"" << block.text().toStdString() << "\"";
            }
        }
    }
}

// The pages are set in DejaVu Sans Condensed: from the system, or where the
// system lacks the face (the core-fonts run of a build that carries it,
// whose font configuration holds only fonts-dejavu-core), the program's own.
TEST_F(Density, ThePageFaceIsTheCondensedOneWhateverTheSystemHas)
{
    if (qEnvironmentVariableIsSet("OPRAVITELNOST_EXPECT_CORE_FONTS")) {
        ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) << "the core faces are missing";
        // The faces the program registered itself: it found none installed.
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(0).contains(QStringLiteral("DejaVu Sans Condensed")));
    }
    for (toolkit::TForm* form : {page(2), page(3), page(4), page(5)})
        for (toolkit::MemoWidget* memo : window(form)->client()->findChildren<toolkit::MemoWidget*>())
            EXPECT_EQ(QFontInfo(memo->font()).family().toStdString(), "DejaVu Sans Condensed")
                << form->Frame().title << " " << qPrintable(memo->objectName());
    for (bool bold : {false, true}) {
        const QFont face = toolkit::pageFont(11, bold);
        EXPECT_EQ(QFontInfo(face).family().toStdString(), "DejaVu Sans Condensed");
        EXPECT_EQ(QFontInfo(face).bold(), bold);
    }
}

// Image10 of exercise 1 (137 x 41) holds EqRepairCdf (116 x 29); Image12
// (129 x 49) cuts the 2 right columns of EqMuFromCdf (131 x 41).
TEST_F(Density, AFormulaFrameShowsARenderingForTheScreenCutByTheFrame)
{
    openExercise(1);
    for (const char* name : {"Image10", "Image12"}) {
        SCOPED_TRACE(name);
        toolkit::PictureWidget* frame = widget(named<toolkit::TImage>(page(3), name));
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = frame->picture().toImage().convertToFormat(QImage::Format_RGB32);
        const int ratio = static_cast<int>(frame->devicePixelRatio());
        ASSERT_EQ(ratio, 2) << "run this test at QT_SCALE_FACTOR=2";
        ASSERT_EQ(shown.size(), frame->size() * ratio);
        ASSERT_EQ(picture.size(), toolkit::picturePixmap(frame->pictureId()).size() * ratio);

        // Own size in logical pixels, top-left, page colour beyond, cut at the frame.
        ASSERT_EQ(pictureThenTealMismatch(shown, picture), "");

        // Not the 1x picture with doubled pixels: many inked 2 x 2 blocks hold
        // more than one colour, and the strokes' edges are blended.
        int inked = 0, mixed = 0;
        for (int y = 0; y + 1 < shown.height(); y += 2)
            for (int x = 0; x + 1 < shown.width(); x += 2) {
                const QRgb a = shown.pixel(x, y), b = shown.pixel(x + 1, y), c = shown.pixel(x, y + 1), d = shown.pixel(x + 1, y + 1);
                if (a == kTeal && b == kTeal && c == kTeal && d == kTeal) continue;
                ++inked;
                mixed += !(a == b && b == c && c == d);
            }
        ASSERT_GT(inked, 0);
        EXPECT_GT(mixed * 2, inked) << mixed << " of " << inked << " inked blocks hold more than one colour";
    }
}

}  // namespace
