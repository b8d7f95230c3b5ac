#include <fontconfig/fontconfig.h>

#include "platform.h"

namespace toolkit {

namespace {

// Fontconfig's own start-up loads the system's configuration (its rules, user
// settings included, and the font caches) and then also parses every file
// of optional rules it ships, only so that a listing of them can describe
// them: a third of fontconfig's start-up (10.4 of 29.7 million instructions
// up to the first match), about a sixth of a bare window's. The same
// configuration, loaded here and made current before Qt first asks, spares
// that. Fontconfig parses the optional rules since 2.12.91 (2.13.0 the first
// release) and FcConfigSetCurrent takes its own reference since 2.11.91, so
// the configuration may be released here. With an older fontconfig, built
// against or run with, and wherever a step fails, nothing is made current
// and fontconfig's own start-up with its fallbacks runs as usual.
#define OPRAVITELNOST_FIRST_FONTCONFIG_WITH_THE_SAVING 21300  // 2.13.0
#if FC_VERSION >= OPRAVITELNOST_FIRST_FONTCONFIG_WITH_THE_SAVING

bool namesCacheDirectory(FcConfig* config)
{
    FcStrList* directories = FcConfigGetCacheDirs(config);
    if (!directories) return false;
    const bool named = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return named;
}

bool loadSystemConfiguration()
{
    if (FcGetVersion() < OPRAVITELNOST_FIRST_FONTCONFIG_WITH_THE_SAVING) return false;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const bool current = FcConfigParseAndLoad(config, nullptr, FcFalse) && namesCacheDirectory(config) &&
                         FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // once current, fontconfig holds a reference of its own
    return current;
}

#else

bool loadSystemConfiguration() { return false; }

#endif

}  // namespace

void prepareFonts()
{
    static const bool prepared = loadSystemConfiguration();
    (void)prepared;
}

int pageFaceStretch() { return 0; }
void watchRegionalSettings() {}
void endProgram() {}

}  // namespace toolkit
