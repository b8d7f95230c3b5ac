// What holds at any screen density (run at device pixel ratios 1 and 2):
// no label covers the text of another on its line, fresh or solved, and a
// formula frame shows a picture rendered for the screen, cut by the frame.
#include <QCheckBox>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "../exercises/exercise_form.h"
#include "../toolkit/picture_frame.h"
#include "gui_support.h"

namespace {

using Density = ProgramTest;

const QRgb kTeal = qRgb(0, 128, 128);

// The rectangle, in the page's logical pixels, of the text a label draws:
// every pixel of it that is not the page colour.
QRect inkOf(toolkit::TLabel* label)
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
    const QList<toolkit::TLabel*> labels = page->client()->findChildren<toolkit::TLabel*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (!labels[i]->isVisible()) continue;
        const QRect text = inkOf(labels[i]);
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (labels[j]->isVisible())
                EXPECT_FALSE(labels[j]->geometry().intersects(text))
                    << qPrintable(page->windowTitle()) << " " << state << ": " << qPrintable(labels[j]->objectName())
                    << " covers the text of " << qPrintable(labels[i]->objectName()) << " (" << labels[i]->text().toStdString()
                    << ") at ratio " << page->devicePixelRatio();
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
            click(named<QCheckBox>(form, std::string(group.candidates[group.correct - 1].checkBox).c_str()));
        click(form->Button3);
        ASSERT_TRUE(form->model().resultsShown());
        expectNoLabelCoversAnother(form, "solved");
        click(form->Button2);
    }
}

// Image10 of exercise 1 (137 x 41) holds EqRepairCdf (116 x 29); Image12
// (129 x 49) cuts the 2 right columns of EqMuFromCdf (131 x 41).
TEST_F(Density, AFormulaFrameShowsARenderingForTheScreenCutByTheFrame)
{
    openExercise(1);
    for (const char* name : {"Image10", "Image12"}) {
        SCOPED_TRACE(name);
        auto* frame = named<toolkit::TImage>(page(3), name);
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
