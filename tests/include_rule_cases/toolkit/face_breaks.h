/*
 * Toolkit header including QObject and the Qt peers, declaring an emscripten::val function.
 */
#pragma once
#include <QObject>
#include "qt/peers.h"

inline emscripten::val faceValue();
