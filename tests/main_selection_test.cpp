// The main page and the selection page as a student meets them.
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../exercises/Unit3.h"
#include "../tools/program_icon_design.h"
#include "gui_support.h"

namespace {

using MainAndSelection = ProgramTest;

// The page background, qRgb(0, 128, 128), the same teal that pictureThenTealMismatch expects
// beyond a picture.
const QColor kTeal(0, 128, 128);

TEST_F(MainAndSelection, TheRadioGroupNeverReturnsToNoneAndDecidesTheExercise)
{
    click(Form1->Button2);
    // Right after the selection page opens, none of the three radio buttons is checked.
    EXPECT_FALSE(Form2->RadioButton1->Checked() || Form2->RadioButton2->Checked() || Form2->RadioButton3->Checked());
    click(Form2->RadioButton3);
    EXPECT_TRUE(Form2->RadioButton3->Checked());
    click(Form2->RadioButton1);
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    EXPECT_FALSE(Form2->RadioButton3->Checked());
    click(Form2->RadioButton1);  // the checked one again: it stays checked
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    click(Form2->Button2);
    // Radio button 1 was the last one chosen, so Button2 opens exercise 1 on Form3, and Form3
    // alone is visible.
    EXPECT_EQ(visiblePages(), std::vector<toolkit::TForm*>{Form3});
}

// Every stored icon file is the design itself, not an older drawing of it:
// the window icon the program carries, the installed PNG and SVG.
TEST_F(MainAndSelection, TheIconFilesAreTheDesign)
{
    // The icon must carry exactly one 64 x 64 size; its pixmap and icon_design::draw(64) both go
    // to ARGB32, so only the pixels are compared.
    const QIcon icon = toolkit::programIcon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    const QImage stored = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(stored, icon_design::draw(64).convertToFormat(QImage::Format_ARGB32));

    // The PNG and SVG are read from the source tree under OPRAVITELNOST_SOURCE_DIR, not from
    // resources.
    const QImage installed(QStringLiteral(OPRAVITELNOST_SOURCE_DIR "/app/opravitelnost-48.png"));
    ASSERT_FALSE(installed.isNull());
    EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32), icon_design::draw(48).convertToFormat(QImage::Format_ARGB32));

    QFile scalable(QStringLiteral(OPRAVITELNOST_SOURCE_DIR "/app/opravitelnost.svg"));
    ASSERT_TRUE(scalable.open(QIODevice::ReadOnly));
    // The SVG file must equal, byte for byte, the text icon_design::svg produces.
    EXPECT_EQ(scalable.readAll(), icon_design::svg());
}

TEST_F(MainAndSelection, TheRadioButtonsShowOnlyTheirMarks)
{
    // Empty text and a 17 x 17 size leave room for the indicator mark and nothing else.
    for (QRadioButton* radio : {widget(Form2->RadioButton1), widget(Form2->RadioButton2), widget(Form2->RadioButton3)}) {
        EXPECT_TRUE(radio->text().isEmpty());
        EXPECT_EQ(radio->size(), QSize(17, 17));
    }
}

TEST_F(MainAndSelection, TypedTaskTextStaysAndChangesNoExercise)
{
    click(Form1->Button2);
    // Focus goes in and the cursor moves to the end, so Return adds a new row and the typed words
    // follow the original text.
    Form2->Memo2->SetFocus();
    widget(Form2->Memo2)->moveCursor(QTextCursor::End);
    key(Form2->Memo2, Qt::Key_Return);
    QTest::keyClicks(widget(Form2->Memo2), QStringLiteral("moje poznamka 24"));
    const QString typed = widget(Form2->Memo2)->toPlainText();
    ASSERT_TRUE(typed.endsWith(QStringLiteral("\nmoje poznamka 24")));
    openExercise(1);
    // Boxes 2, 10, 19 and 22 solve exercise 1, giving the repair rate 0.0502 shown with the run's
    // separator.
    for (const toolkit::TCheckBox* box : {Form3->CheckBox2, Form3->CheckBox10, Form3->CheckBox19, Form3->CheckBox22}) click(box);
    click(Form3->Button3);
    EXPECT_EQ(shownText(Form3->Label31), withSeparator("0.0502 [1/hodina]"));
    // Button2 on the exercise page returns to the selection page; the typed text must survive the
    // round trip both in the widget and in the control's Text.
    click(Form3->Button2);
    EXPECT_EQ(widget(Form2->Memo2)->toPlainText(), typed);
    EXPECT_EQ(Form2->Memo2->Text(), typed.toStdString());
}

TEST_F(MainAndSelection, TheTaskTextsHoldTheirRowsExactly)
{
    EXPECT_TRUE(widget(Form2->Memo1)->toPlainText().endsWith(QString::fromUtf8("případů do 24 hodin.\n ")));
    // Memo1 holds four blocks; its text ends with a newline and then a blank, so the last block is
    // a single space.
    EXPECT_EQ(widget(Form2->Memo1)->document()->blockCount(), 4);
    EXPECT_TRUE(widget(Form2->Memo2)->toPlainText().endsWith(QString::fromUtf8("větší než 0,96.  ")));
    // Memo3 breaks its row before [1/h], whereas exercise 3's own Memo1 keeps it on one row.
    EXPECT_TRUE(widget(Form2->Memo3)->toPlainText().contains(QString::fromUtf8("rovna  0,0001818 \n[1/h].")));
    EXPECT_EQ(shownText(Form1->Label1), QString::fromUtf8("Quorvane -  příklady"));
    EXPECT_EQ(shownText(Form2->Label2), QString::fromUtf8("Zaškrtnutím check boxu zvol zadání příkladu k řešení "));
}

TEST_F(MainAndSelection, TheLogoIsCutOnTheRightWithATealBandBelow)
{
    // A 177 x 81 frame around the 181 x 75 logo: four columns are cut on the right, and six rows
    // of teal fill the bottom.
    const QImage shown = widget(Form1->Image1)->grab().toImage();
    const QImage logo = toolkit::picturePixmap(QStringLiteral("LogoStrip")).toImage();
    ASSERT_EQ(shown.size(), QSize(177, 81));
    ASSERT_EQ(logo.size(), QSize(181, 75));
    EXPECT_EQ(pictureThenTealMismatch(shown, logo), "");
}

TEST_F(MainAndSelection, PicturesOnExercise1KeepTheirOwnBackgroundAndAreCutByTheirFrames)
{
    const QImage alpha = widget(Form3->Image4)->grab().toImage();  // 15 x 17 frame, 12 x 16 picture
    // Pixel (0, 0) is the picture's own background, 0,132,127, not the page teal; (13, 0) lies
    // past the picture's 12 columns, and (0, 16) lies past its 16 rows.
    EXPECT_EQ(alpha.pixelColor(0, 0), QColor(0, 132, 127));
    EXPECT_EQ(alpha.pixelColor(13, 0), kTeal);
    EXPECT_EQ(alpha.pixelColor(0, 16), kTeal);
    const QImage lambda = widget(Form3->Image8)->grab().toImage();  // 15 x 17 frame, 9 x 15 picture
    EXPECT_EQ(lambda.pixelColor(0, 0), QColor(0, 132, 127));
    // The lambda picture is 9 pixels wide, so column 10 already shows the page teal.
    EXPECT_EQ(lambda.pixelColor(10, 0), kTeal);
    // EqMuFromCdf (131 x 41) in a 129 x 49 frame: cut on the right, teal below.
    const QImage formula = widget(Form3->Image12)->grab().toImage();
    const QImage picture = toolkit::picturePixmap(QStringLiteral("EqMuFromCdf")).toImage();
    // In a 129 x 49 frame, two columns of the 131-wide formula are cut, and eight teal rows lie
    // below its 41 rows.
    ASSERT_EQ(formula.size(), QSize(129, 49));
    EXPECT_EQ(pictureThenTealMismatch(formula, picture), "");
}

}  // namespace
