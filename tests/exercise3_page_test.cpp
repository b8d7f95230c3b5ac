// Exercise 3 solved through its real page, by clicks, and its picture frames
// as they are drawn.
#include <QImage>
#include <QPlainTextEdit>
#include <ostream>

#include "../exercises/Unit5.h"
#include "gui_support.h"

namespace {

using Exercise3Page = ExercisePageTest<3>;

TEST_F(Exercise3Page, OpensFresh)
{
    // findChildren reaches every QCheckBox under the page's window, nested ones included, so any
    // extra box on the page breaks the count of 20.
    const auto boxes = window(Form5)->findChildren<QCheckBox*>();
    EXPECT_EQ(boxes.size(), 20);
    for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
    for (const char* label : {"Label15", "Label16", "Label21", "Label22", "Label24", "Label25", "Label27", "Label28",
                              "Label29", "Label30", "Label31"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form5->Button3)->isVisible());
    EXPECT_EQ(shownText(Form5->Label1), QString::fromUtf8("Zadání 3"));
    EXPECT_EQ(text("Label31"), QStringLiteral("Label31"));  // no check yet: the design text
}

TEST_F(Exercise3Page, SolvedShowsTheRepairRateWithTheRegionalSeparator)
{
    // These are the same four boxes the description table lists as solved, one right choice per
    // group, clicked before the check button.
    for (const toolkit::TControl* box : {Form5->CheckBox5, Form5->CheckBox17, Form5->CheckBox24, Form5->CheckBox29}) click(box);
    click(Form5->Button3);
    for (const char* label : {"Label15", "Label21", "Label24"}) {
        EXPECT_TRUE(shown(label)) << label;
        EXPECT_EQ(text(label), QString::fromUtf8("SPRÁVNĚ")) << label;
    }
    EXPECT_TRUE(shown("Label27"));
    EXPECT_EQ(text("Label27"), QString::fromUtf8("SPRAVNĚ"));
    for (const char* label : {"Label16", "Label22", "Label25", "Label28"}) EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(shown("Label29"));
    EXPECT_EQ(text("Label29"), QString::fromUtf8("Výsledky"));
    EXPECT_TRUE(shown("Label30"));
    EXPECT_EQ(text("Label30"), QString::fromUtf8("Intenzita obnov  = "));
    EXPECT_TRUE(shown("Label31"));
    // Only the computed value follows the run's separator: 0.000494 is the repair rate cut to six
    // decimals, shown with a comma under Czech settings.
    EXPECT_EQ(text("Label31"), withSeparator("0.000494 [1/h]"));
    // With every group right, the check button hides.
    EXPECT_FALSE(widget(Form5->Button3)->isVisible());
    // The given value and the task text are fixed texts, whatever the locale.
    EXPECT_EQ(text("Label3"), QStringLiteral("0.0001818 [1/h]"));
    EXPECT_TRUE(widget(Form5->Memo1)->toPlainText().contains(QStringLiteral("rovna  0,0001818 [1/h].")));
}

TEST_F(Exercise3Page, TheStep2FormulaInStep3IsWrongThereOnly)
{
    // Box 26 in place of 29 puts the step 2 formula in step 3; this is the row the description
    // table judges RRRW.
    for (const toolkit::TControl* box : {Form5->CheckBox5, Form5->CheckBox17, Form5->CheckBox24, Form5->CheckBox26}) click(box);
    click(Form5->Button3);
    // Only the fourth group turns wrong; the three right groups keep their labels, no results
    // appear, and the button stays.
    EXPECT_TRUE(shown("Label28"));
    EXPECT_EQ(text("Label28"), QString::fromUtf8("ŠPATNĚ"));
    for (const char* label : {"Label15", "Label21", "Label24"}) EXPECT_TRUE(shown(label)) << label;
    for (const char* label : {"Label16", "Label22", "Label25", "Label27", "Label29", "Label30", "Label31"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form5->Button3)->isVisible());
}

// A frame shows its picture at the picture's own size from its top-left
// pixel: cut where the frame is smaller, the page's teal where it is larger.
struct ClippedFrame {
    // The object name of the TImage on Form5.
    const char* frame;
    // The name of a PNG under the :/pictures/ resource prefix.
    const char* picture;
    // The size the frame widget is expected to have.
    QSize frameSize;
};
// Lets gtest name a failing parameter as, for example, "Image9 holding EqMuFromCdf" rather than
// dumping its bytes.
void PrintTo(const ClippedFrame& c, std::ostream* out) { *out << c.frame << " holding " << c.picture; }

class Exercise3Pictures : public Exercise3Page, public ::testing::WithParamInterface<ClippedFrame> {};

TEST_P(Exercise3Pictures, AreCutAtTheFrameAndNeverScaled)
{
    const ClippedFrame& c = GetParam();
    auto* image = named<toolkit::TImage>(Form5, c.frame);
    ASSERT_NE(image, nullptr);
    toolkit::PictureWidget* frame = widget(image);
    ASSERT_EQ(frame->size(), c.frameSize);
    // Both images go to RGB32, so the pixel comparison is not disturbed by differences in format
    // or alpha.
    const QImage picture = QImage(QStringLiteral(":/pictures/%1.png").arg(QString::fromUtf8(c.picture)))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull()) << c.picture;
    // A picture that fits would test no cutting; for example, EqMuFromCdf, at 131 x 41 in a 129 x
    // 57 frame, is two columns too wide and leaves 16 teal rows below.
    ASSERT_TRUE(picture.width() > c.frameSize.width() || picture.height() > c.frameSize.height())
        << c.picture << " fits into " << c.frame;

    // grab renders the frame as it is drawn, and the result must come out at exactly the frame
    // size.
    const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), c.frameSize);
    EXPECT_EQ(pictureThenTealMismatch(shown, picture), "") << c.frame;
}

// Each instance is named after its frame, for example
// Exercise3/Exercise3Pictures.AreCutAtTheFrameAndNeverScaled/Image9.
INSTANTIATE_TEST_SUITE_P(Exercise3, Exercise3Pictures,
                         ::testing::Values(ClippedFrame{"Image1", "SymG", {17, 17}},
                                           ClippedFrame{"Image2", "SymTo", {17, 17}},
                                           ClippedFrame{"Image3", "SymMu", {17, 17}},
                                           ClippedFrame{"Image9", "EqMuFromCdf", {129, 57}},
                                           ClippedFrame{"Image18", "EqToFromMu", {65, 41}}),
                         [](const auto& info) { return std::string(info.param.frame); });

}  // namespace
