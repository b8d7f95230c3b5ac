#include <fontconfig/fontconfig.h>

#include "platform.h"

namespace toolkit {

namespace {

bool namesCacheDirectory(FcConfig* config)
{
    FcStrList* directories = FcConfigGetCacheDirs(config);
    if (!directories) return false;
    const bool named = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return named;
}

}  // namespace

// Fontconfig's own start-up loads the system's configuration (its rules, user
// settings included, and the font caches) and then also parses every file
// of optional rules it ships, only so that a listing of them can describe
// them: about a sixth of a bare window's start-up. The same configuration,
// loaded here and made current before Qt first asks, spares that. Where it
// cannot be loaded as it stands, fontconfig's own start-up with its
// fallbacks runs as before.
void prepareFonts()
{
    static const bool prepared = [] {
        FcConfig* config = FcConfigCreate();
        if (!config) return false;
        const bool loaded =
            FcConfigParseAndLoad(config, nullptr, FcFalse) && namesCacheDirectory(config) && FcConfigBuildFonts(config);
        if (loaded) FcConfigSetCurrent(config);
        FcConfigDestroy(config);  // the current configuration holds its own reference
        return loaded;
    }();
    (void)prepared;
}

int pageFaceStretch() { return 0; }
bool canAwaitEvents() { return true; }
void watchRegionalSettings() {}
void endProgram() {}

}  // namespace toolkit
