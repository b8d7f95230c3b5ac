// The program loads the system's font configuration itself, ahead of Qt,
// leaving out only the optional rules fontconfig merely offers. It must be
// the configuration fontconfig would load: the same fonts, and the same
// choice of face and rendering for what the pages ask for.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "gui_support.h"

namespace {

using FontConfiguration = ProgramTest;

std::set<std::string> fontFiles(FcConfig* config)
{
    FcPattern* any = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(config, any, objects);
    std::set<std::string> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        files.insert(std::string(file ? reinterpret_cast<const char*>(file) : "") + "#" + std::to_string(index));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(any);
    return files;
}

int integerOf(FcPattern* pattern, const char* object)
{
    int value = -1;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

int boolOf(FcPattern* pattern, const char* object)
{
    FcBool value = FcDontCare;
    FcPatternGetBool(pattern, object, 0, &value);
    return value;
}

// The face and the rendering settings fontconfig picks for a request, as Qt
// asks for them when it sets up a face.
auto renderingOf(FcConfig* config, const char* family, double pixels, int weight)
{
    FcPattern* request = FcPatternCreate();
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddDouble(request, FC_PIXEL_SIZE, pixels);
    FcPatternAddInteger(request, FC_WEIGHT, weight);
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, request, &result);
    FcChar8* file = nullptr;
    if (match) FcPatternGetString(match, FC_FILE, 0, &file);
    auto rendering = std::make_tuple(std::string(file ? reinterpret_cast<const char*>(file) : "none"),
                                     integerOf(match, FC_HINT_STYLE), boolOf(match, FC_HINTING),
                                     boolOf(match, FC_ANTIALIAS), boolOf(match, FC_AUTOHINT), integerOf(match, FC_RGBA),
                                     integerOf(match, FC_LCD_FILTER), boolOf(match, FC_EMBOLDEN));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(request);
    return rendering;
}

// Files fontconfig read only to describe them are listed as not in effect.
int filesOnlyOffered(FcConfig* config)
{
    FcConfigFileInfoIter files;
    FcConfigFileInfoIterInit(config, &files);
    int offered = 0;
    do {
        FcChar8 *name = nullptr, *description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &files, &name, &description, &enabled) && !enabled) ++offered;
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &files));
    return offered;
}

TEST_F(FontConfiguration, IsTheSystemsAsFontconfigWouldLoadIt)
{
    FcConfig* program = FcConfigGetCurrent();
    FcConfig* fontconfigs = FcInitLoadConfigAndFonts();
    ASSERT_NE(fontconfigs, nullptr);
    EXPECT_EQ(filesOnlyOffered(program), 0) << "the program's configuration is not the current one";
    EXPECT_EQ(fontFiles(program), fontFiles(fontconfigs));
    for (const char* family : {"DejaVu Sans Condensed", "Sans Serif", "Monospace", "No Such Family"})
        for (double pixels : {11.0, 13.0, 32.0})
            for (int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD})
                EXPECT_EQ(renderingOf(program, family, pixels, weight), renderingOf(fontconfigs, family, pixels, weight))
                    << family << " at " << pixels << " px, weight " << weight;
    FcConfigDestroy(fontconfigs);
}

}  // namespace
