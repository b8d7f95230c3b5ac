// Exercise 2 through its real page: by clicks, by keys, and as drawn.
#include <QImage>
#include <QPlainTextEdit>

#include "../exercises/Unit4.h"
#include "gui_support.h"

namespace {

const QColor kWhite(255, 255, 255);

using Exercise2Page = ExercisePageTest<2>;

TEST_F(Exercise2Page, OpensFreshWithItsOwnTask)
{
    for (QCheckBox* box : window(Form4)->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
    for (const char* label : {"Label15", "Label16", "Label17", "Label18", "Label21", "Label22", "Label24", "Label25",
                              "Label29", "Label30", "Label31"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form4->Button3)->isVisible());
    EXPECT_EQ(shownText(Form4->Label1), QString::fromUtf8("Zadání 2"));
    EXPECT_EQ(widget(Form4->Memo1)->toPlainText(),
              QString::fromUtf8("U technické objektu, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti "
                                "obnovení provouzuschopnosti dochází\n"
                                " k obnovení provouschopnosti v průměru jednou za 400 hodin. Určete dobu,  tak. aby "
                                "pravděpodobnost obnovení provozuschopnosti \n"
                                "tohoto objektu byla větší než 0,96.  "));
    EXPECT_EQ(shownText(Form4->Label4), QStringLiteral("0,96"));  // task text, not a formatted number
    EXPECT_EQ(text("Label31"), QStringLiteral("Label31"));      // no check yet
}

TEST_F(Exercise2Page, SolvedByClicksShowsTheTimeBound)
{
    checkSolution({Form4->CheckBox5, Form4->CheckBox8, Form4->CheckBox19, Form4->CheckBox25});
    for (const char* label : {"Label15", "Label17", "Label21", "Label24"}) {
        EXPECT_TRUE(shown(label)) << label;
        EXPECT_EQ(text(label), QString::fromUtf8("SPRÁVNĚ"));
    }
    for (const char* label : {"Label16", "Label18", "Label22", "Label25"}) EXPECT_FALSE(shown(label)) << label;
    for (const char* label : {"Label29", "Label30", "Label31"}) EXPECT_TRUE(shown(label)) << label;
    EXPECT_EQ(text("Label29"), QString::fromUtf8("Výsledky"));
    EXPECT_EQ(text("Label30"), QStringLiteral("Doba"));
    EXPECT_EQ(text("Label31"), withSeparator(">= 1287.5503 [hodin]"));
    EXPECT_EQ(widget(named(Form4, "Label31"))->pos(), QPoint(136, 376));
    EXPECT_FALSE(widget(Form4->Button3)->isVisible());
}

TEST_F(Exercise2Page, TheAtMostFormInStep2IsTheOnlyWrongGroup)
{
    checkSolution({Form4->CheckBox5, Form4->CheckBox8, Form4->CheckBox19, Form4->CheckBox23});
    EXPECT_TRUE(shown("Label25"));
    EXPECT_EQ(text("Label25"), QString::fromUtf8("ŠPATNĚ"));
    for (const char* label : {"Label15", "Label17", "Label21"}) EXPECT_TRUE(shown(label)) << label;
    for (const char* label : {"Label16", "Label18", "Label22", "Label24", "Label29", "Label30", "Label31"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form4->Button3)->isVisible());
}

// On this page the first two boxes of row 1 come last in the focus order,
// after the check button.
TEST_F(Exercise2Page, TabReachesTheFirstTwoBoxesOfRow1AfterTheCheckButton)
{
    Form4->CheckBox25->SetFocus();
    const toolkit::TControl* expected[] = {Form4->Button3, Form4->CheckBox2, Form4->CheckBox1};
    for (const toolkit::TControl* next : expected) {
        key(focusIn(Form4), Qt::Key_Tab);
        EXPECT_EQ(focusIn(Form4), next) << next->Name();
    }
    Form4->CheckBox3->SetFocus();
    key(Form4->CheckBox3, Qt::Key_Backtab);
    EXPECT_EQ(focusIn(Form4), Form4->Memo1);
}

// Pictures are drawn at their own size from the frame's top-left corner: a
// taller frame shows the whole μ, a 17-pixel frame cuts its descender, and
// where a frame is larger than its picture the page colour shows.
class Exercise2Pictures : public Exercise2Page {
protected:
    void SetUp() override
    {
        Exercise2Page::SetUp();
        drawn = window(Form4)->client()->grab().toImage();
    }
    // The drawn page within a frame's bounds, one pixel at frame coordinates.
    QColor at(const toolkit::TImage* frame, int x, int y) const
    {
        return drawn.pixelColor(widget(frame)->pos() + QPoint(x, y));
    }
    // The drawn page within a frame's bounds.
    QImage within(const toolkit::TImage* frame) const
    {
        return drawn.copy(QRect(widget(frame)->pos(), widget(frame)->size()));
    }
    static bool rowHasWhite(const QImage& image, int y)
    {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kWhite) return true;
        return false;
    }

    QImage drawn;
};

TEST_F(Exercise2Pictures, TheTallFrameShowsTheWholeMuAndTheSquareOneCutsIt)
{
    const QImage mu = toolkit::picturePixmap(QStringLiteral("SymMu")).toImage();
    ASSERT_EQ(mu.size(), QSize(15, 21));

    // Image2, 17 × 25: the whole picture, the descender's lowest rows included.
    ASSERT_EQ(widget(Form4->Image2)->size(), QSize(17, 25));
    EXPECT_EQ(pictureThenTealMismatch(within(Form4->Image2), mu), "");
    for (int y : {17, 18}) {
        bool white = false;
        for (int x = 0; x < mu.width(); ++x) white = white || at(Form4->Image2, x, y) == kWhite;
        EXPECT_TRUE(white) << "row " << y << " of Image2 holds the end of the descender";
    }

    // Image3, 17 × 17: the picture's top 17 rows, unscaled, the last of them
    // on the row where Image7 begins; rows 17 on, where the descender ends,
    // are not in the frame.
    ASSERT_EQ(widget(Form4->Image3)->size(), QSize(17, 17));
    EXPECT_EQ(pictureThenTealMismatch(within(Form4->Image3), mu), "");
    EXPECT_TRUE(rowHasWhite(mu, 17) || rowHasWhite(mu, 18)) << "the cut-off rows hold part of the μ";
}

TEST_F(Exercise2Pictures, AFormulaFrameLargerThanItsPictureShowsThePageAroundIt)
{
    // Image18, 145 × 49, holds the 132 × 45 EqTimeAtLeast.
    const QImage atLeast = toolkit::picturePixmap(QStringLiteral("EqTimeAtLeast")).toImage();
    ASSERT_EQ(widget(Form4->Image18)->size(), QSize(145, 49));
    ASSERT_LT(atLeast.width(), 145);
    ASSERT_LT(atLeast.height(), 49);
    EXPECT_EQ(pictureThenTealMismatch(within(Form4->Image18), atLeast), "");
}

}  // namespace
