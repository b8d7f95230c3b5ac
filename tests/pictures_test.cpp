// The embedded pictures: every catalogue entry is there in its size, colour
// depth and colours, also rendered for device pixel ratios 2 and 3, and what
// narrower frames cut off holds nothing.
#include "exercise/picture_catalogue.h"
#include "toolkit/qt/picture_frame.h"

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

// The picture as stored for device pixel ratio `scale` (1, 2 or 3).
QImage load(std::string_view id, int scale = 1)
{
    const QString name = QString::fromUtf8(id.data(), qsizetype(id.size()));
    return QImage(scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(name) : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(scale));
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

// The renderings for screens of device pixel ratio 2 and 3: the same logical
// size, the same depth, and for symbols and formulas nothing but the
// background, white and blends of the two, with clear edges.
TEST_P(EveryPicture, HasFinerRenderingsOfTheSameLogicalSize)
{
    const PictureInfo info = *exercise::findPicture(GetParam());
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const QImage img = load(info.id, scale);
        ASSERT_FALSE(img.isNull()) << "no resource :/pictures/" << info.id << "@" << scale << "x.png";
        EXPECT_EQ(img.size(), QSize(info.width, info.height) * scale);
        EXPECT_EQ(img.format() == QImage::Format_Indexed8, info.bitsPerPixel == 8) << "format " << img.format();
        if (info.id == "LogoStrip") continue;
        const QRgb bg = backgroundOf(info.id);
        for (QRgb c : coloursIn(img, img.rect())) {
            // On the line from the background to white: one coverage for all channels.
            // (red, which runs the whole way from 0, gives it most exactly).
            const double t = (qRed(c) - qRed(bg)) / double(255 - qRed(bg));
            EXPECT_NEAR(qGreen(c), qGreen(bg) + t * (255 - qGreen(bg)), 1.0) << std::hex << c;
            EXPECT_NEAR(qBlue(c), qBlue(bg) + t * (255 - qBlue(bg)), 1.0) << std::hex << c;
        }
        EXPECT_GT(coloursIn(img, img.rect()).size(), 2u) << "not antialiased";
        const std::set<QRgb> edge{bg};
        const int w = img.width(), h = img.height();
        EXPECT_EQ(coloursIn(img, QRect(0, 0, w, 1)), edge) << "top row";
        EXPECT_EQ(coloursIn(img, QRect(0, h - 1, w, 1)), edge) << "bottom row";
        EXPECT_EQ(coloursIn(img, QRect(0, 0, 1, h)), edge) << "left column";
        EXPECT_EQ(coloursIn(img, QRect(w - 1, 0, 1, h)), edge) << "right column";
    }
}

TEST(LogoStrip, HasTwentyThreeColours)
{
    const QImage img = load("LogoStrip");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(coloursIn(img, img.rect()).size(), 23u);
}

// The main page's logo is also stored uncompressed, and that copy is what the
// frame shows at 100 %: it must be the same picture, pixel for pixel.
TEST(LogoStrip, ItsUncompressedCopyIsTheSamePicture)
{
    const QImage png = load("LogoStrip").convertToFormat(QImage::Format_RGB32);
    const QImage bmp = QImage(QStringLiteral(":/pictures/LogoStrip.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(bmp, png);
    EXPECT_EQ(toolkit::picturePixmap(QStringLiteral("LogoStrip"), 1.0).toImage().convertToFormat(QImage::Format_RGB32), png);
}

// ---------------------------------------------------------------- frames

// Pictures shown in frames smaller than themselves keep everything inside the
// frame's top-left part, at every device pixel ratio.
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
    for (const Frame& f : frames)
        for (int scale : {1, 2, 3}) {
            SCOPED_TRACE(std::string(f.id) + " at " + std::to_string(scale));
            const QImage img = load(f.id, scale);
            ASSERT_FALSE(img.isNull());
            const int width = f.width * scale, height = f.height * scale;
            ASSERT_TRUE(img.width() > width || img.height() > height) << "the frame cuts nothing";
            const std::set<QRgb> bg{backgroundOf(f.id)};
            if (img.width() > width) {
                EXPECT_EQ(coloursIn(img, QRect(width, 0, img.width() - width, img.height())), bg) << "right part";
            }
            if (img.height() > height) {
                EXPECT_EQ(coloursIn(img, QRect(0, height, img.width(), img.height() - height)), bg) << "bottom part";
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
