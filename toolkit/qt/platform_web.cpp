// The browser: the page face travels inside the program, the browser's
// language stands for the regional settings, and the end of the program is
// handed to the web page.
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <cstdlib>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <string>

#include "platform.h"

namespace toolkit {

namespace {

// Emscripten gives the program the browser's first language as LANG
// ("cs.UTF-8") when it starts. When the user changes the browser's
// languages, LANG follows and the program re-reads its decimal separator,
// as on a locale change.
void languageChanged(const std::string& lang)
{
    setenv("LANG", lang.c_str(), 1);
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
}

void stopRuntime(void*) { emscripten_force_exit(0); }

}  // namespace

// The browser has no face of its own that the pages ask for: the font
// database registers the carried face when it finds the condensed one
// missing (palette.cpp).
void prepareFonts() {}
void provideRuntimeFolder() {}
void releaseRuntimeFolder() {}
int pageFaceStretch() { return QFont::SemiCondensed; }

void watchRegionalSettings()
{
    // The same name Emscripten forms at start, from the same language.
    EM_ASM({
        Module.opravitelnostLanguageListener = function() {
            var language = (navigator.languages && navigator.languages[0]) || 'C';
            Module.opravitelnostLanguageChanged(language.replace('-', '_') + '.UTF-8');
        };
        window.addEventListener('languagechange', Module.opravitelnostLanguageListener);
    });
}

// The runtime stops for good: no later event reaches the program, and the
// page's onExit hook takes the canvas away. It stops just after the handler
// that ends the program has returned: stopping throws, and a browser event
// handler under the handler would not catch it.
void endProgram()
{
    EM_ASM({ window.removeEventListener('languagechange', Module.opravitelnostLanguageListener); });
    emscripten_async_call(stopRuntime, nullptr, 0);
}

}  // namespace toolkit

EMSCRIPTEN_BINDINGS(opravitelnost_platform)
{
    emscripten::function("opravitelnostLanguageChanged", &toolkit::languageChanged);
}
