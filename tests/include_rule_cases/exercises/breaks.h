/*
 * Includes emscripten's val, then declares a Q_OBJECT class with qobject_cast and an EM_JS
 * function.
 */
#pragma once
#include <emscripten/val.h>

class Page {
    Q_OBJECT
    void bind() { (void)qobject_cast<Page*>(nullptr); }
};
EM_JS(void, hello, (), {});
