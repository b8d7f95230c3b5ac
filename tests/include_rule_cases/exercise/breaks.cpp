/*
 * Pulls in QtCore and declares a global of Qt's qreal type.
 */
#include <QtCore>
#include "../toolkit/controls.h"

qreal engineValue = 0;
