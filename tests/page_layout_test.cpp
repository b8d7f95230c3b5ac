// What holds on every exercise page at once: each box stands just left of
// the candidate its description pairs it with, and every picture frame draws
// its picture by the one rule.
#include <QImage>
#include <string>

#include "../exercises/exercise_form.h"
#include "gui_support.h"

namespace {

using PageLayout = ProgramTest;

TEST_F(PageLayout, EveryBoxStandsJustLeftOfItsCandidateOnItsLine)
{
    for (int n = 3; n <= 5; ++n) {
        auto* form = static_cast<TExerciseForm*>(page(n));
        for (const exercise::ChoiceGroup& group : form->model().description().groups) {
            for (const exercise::Candidate& candidate : group.candidates) {
                const std::string boxName(candidate.checkBox), candidateName(candidate.control);
                toolkit::TControl* boxControl = named(form, boxName);
                toolkit::TControl* besideControl = named(form, candidateName);
                ASSERT_TRUE(boxControl && besideControl);
                QWidget* box = widget(boxControl);
                QWidget* beside = widget(besideControl);
                const int gap = beside->x() - box->x();
                EXPECT_TRUE(gap >= 24 && gap <= 32) << "Form" << n << " " << boxName << " / " << candidateName << ": " << gap;
                EXPECT_LE(beside->y(), box->y() + 1) << "Form" << n << " " << boxName << " / " << candidateName;
                EXPECT_GT(beside->geometry().bottom(), box->y()) << "Form" << n << " " << boxName << " / " << candidateName;
            }
        }
    }
}

// Own size, top-left on the frame's top-left, every pixel drawn, the page's
// teal where the frame is larger, cut where it is smaller: checked pixel by
// pixel for every frame of every page.
TEST_F(PageLayout, EveryFrameShowsItsPictureUnscaledFromItsTopLeftCorner)
{
    for (int n = 1; n <= 5; ++n) {
        for (const toolkit::ControlRow& row : page(n)->controlTable()) {
            if (row.kind != toolkit::Kind::Image) continue;
            auto* image = dynamic_cast<toolkit::TImage*>(page(n)->control(row.name));
            ASSERT_NE(image, nullptr);
            toolkit::PictureWidget* frame = widget(image);
            const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage picture = frame->picture().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(picture.isNull()) << qPrintable(frame->pictureId());
            ASSERT_EQ(shown.size(), QSize(row.width, row.height));
            EXPECT_EQ(pictureThenTealMismatch(shown, picture), "") << "Form" << n << " " << row.name;
        }
    }
}

}  // namespace
