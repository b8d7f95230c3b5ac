// The embedded pictures: every catalogue entry is there in its size, colour
// depth and colours, and what narrower frames cut off holds nothing.
#include "exercise/picture_catalogue.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using exercise::PictureInfo;

const QRgb kWhite = qRgb(255, 255, 255);

QImage load(std::string_view id)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QString::fromUtf8(id.data(), qsizetype(id.size()))));
}

QRgb backgroundOf(std::string_view id)
{
    return id == "SymAlpha" || id == "SymLambda" ? qRgb(0, 132, 127) : qRgb(0, 128, 128);
}

std::set<QRgb> coloursIn(const QImage& img, const QRect& area)
{
    std::set<QRgb> colours;
    const QRect r = area & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) colours.insert(img.pixel(x, y) | 0xff000000u);
    return colours;
}

std::vector<std::string_view> pictureIds(bool withLogo)
{
    std::vector<std::string_view> out;
    for (const PictureInfo& p : exercise::pictureCatalogue())
        if (withLogo || p.id != "LogoStrip") out.push_back(p.id);
    return out;
}

std::string nameOf(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

// ---------------------------------------------------------------- all pictures

class EveryPicture : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryPicture, LoadsInTheCatalogueSizeAndDepth)
{
    const PictureInfo info = *exercise::findPicture(GetParam());
    const QImage img = load(info.id);
    ASSERT_FALSE(img.isNull()) << "no resource :/pictures/" << info.id << ".png";
    EXPECT_EQ(img.width(), info.width);
    EXPECT_EQ(img.height(), info.height);
    if (info.bitsPerPixel == 24) {
        EXPECT_TRUE(img.format() == QImage::Format_RGB888 || img.format() == QImage::Format_RGB32)
            << "format " << img.format();
        EXPECT_FALSE(img.hasAlphaChannel());
    } else {
        ASSERT_EQ(info.bitsPerPixel, 8);
        EXPECT_EQ(img.format(), QImage::Format_Indexed8);
        EXPECT_EQ(img.colorCount(), 256);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(pictureIds(true)), nameOf);

// ------------------------------------------------- symbols and formulas

class TypesetPicture : public ::testing::TestWithParam<std::string_view> {};

TEST_P(TypesetPicture, IsWhiteOnItsTealOnly)
{
    const QImage img = load(GetParam());
    ASSERT_FALSE(img.isNull());
    const std::set<QRgb> expected{backgroundOf(GetParam()), kWhite};
    EXPECT_EQ(coloursIn(img, img.rect()), expected);

    if (img.format() == QImage::Format_Indexed8) {
        // Only two palette entries are used, and they are those two colours.
        std::set<int> used;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) used.insert(img.pixelIndex(x, y));
        ASSERT_EQ(used.size(), 2u);
        std::set<QRgb> usedColours;
        for (int i : used) usedColours.insert(img.color(i) | 0xff000000u);
        EXPECT_EQ(usedColours, expected);
    }
}

// Nothing is clipped: the outermost rows and columns are background.
TEST_P(TypesetPicture, KeepsItsEdgesClear)
{
    const QImage img = load(GetParam());
    ASSERT_FALSE(img.isNull());
    const std::set<QRgb> bg{backgroundOf(GetParam())};
    const int w = img.width(), h = img.height();
    EXPECT_EQ(coloursIn(img, QRect(0, 0, w, 1)), bg) << "top row";
    EXPECT_EQ(coloursIn(img, QRect(0, h - 1, w, 1)), bg) << "bottom row";
    EXPECT_EQ(coloursIn(img, QRect(0, 0, 1, h)), bg) << "left column";
    EXPECT_EQ(coloursIn(img, QRect(w - 1, 0, 1, h)), bg) << "right column";
}

INSTANTIATE_TEST_SUITE_P(Pictures, TypesetPicture, ::testing::ValuesIn(pictureIds(false)), nameOf);

TEST(LogoStrip, HasTwentyThreeColours)
{
    const QImage img = load("LogoStrip");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(coloursIn(img, img.rect()).size(), 23u);
}

// ---------------------------------------------------------------- frames

// Pictures shown in frames smaller than themselves keep everything inside the
// frame's top-left part.
TEST(PictureFrames, CutOffPartsAreBackground)
{
    struct Frame {
        std::string_view id;
        int width, height;
    };
    const Frame frames[] = {
        {"SymG", 17, 17},         // cuts the 3 right columns and the bottom row
        {"SymTo", 15, 17},        // cuts the 4 right columns
        {"EqMuFromCdf", 129, 41}, // cuts the 2 right columns
        {"EqToFromMu", 55, 41},   // cuts the 4 bottom rows
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(std::string(f.id));
        const QImage img = load(f.id);
        ASSERT_FALSE(img.isNull());
        ASSERT_TRUE(img.width() > f.width || img.height() > f.height) << "the frame cuts nothing";
        const std::set<QRgb> bg{backgroundOf(f.id)};
        if (img.width() > f.width) {
            EXPECT_EQ(coloursIn(img, QRect(f.width, 0, img.width() - f.width, img.height())), bg) << "right part";
        }
        if (img.height() > f.height) {
            EXPECT_EQ(coloursIn(img, QRect(0, f.height, img.width(), img.height() - f.height)), bg) << "bottom part";
        }
    }
}

// A 17x17 frame shows μ down to row 16: only the last two rows of the
// descender, at the lower left, are lost.
TEST(PictureFrames, MuLosesOnlyTheEndOfItsDescender)
{
    const QImage img = load("SymMu");
    ASSERT_FALSE(img.isNull());
    const std::set<QRgb> bg{backgroundOf("SymMu")};
    for (int y : {17, 18}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(coloursIn(img, QRect(0, y, img.width(), 1)).count(kWhite)) << "descender ends too early";
        EXPECT_EQ(coloursIn(img, QRect(img.width() / 2, y, img.width(), 1)), bg) << "only the descender reaches here";
    }
    EXPECT_TRUE(coloursIn(img, QRect(0, 16, img.width() / 2, 1)).count(kWhite)) << "descender does not run on above";
    EXPECT_EQ(coloursIn(img, QRect(0, 19, img.width(), 2)), bg);
}

// ---------------------------------------------------------------- pairs

TEST(PicturePairs, TimeBoundsDifferOnlyInTheSign)
{
    const QImage atMost = load("EqTimeAtMost");
    const QImage atLeast = load("EqTimeAtLeast");
    ASSERT_FALSE(atMost.isNull());
    ASSERT_FALSE(atLeast.isNull());
    ASSERT_EQ(atMost.size(), atLeast.size());
    int left = atMost.width(), right = -1;
    for (int y = 0; y < atMost.height(); ++y)
        for (int x = 0; x < atMost.width(); ++x)
            if (atMost.pixel(x, y) != atLeast.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "the two pictures are the same";
    // The relation sign is the second symbol of the line and narrow.
    EXPECT_LT(right - left + 1, 12);
    EXPECT_LT(right, atMost.width() / 4);
}

}  // namespace
