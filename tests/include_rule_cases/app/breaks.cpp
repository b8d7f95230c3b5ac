/*
 * Page code that includes both back ends' access headers and uses Qt names.
 */
#include <QWidget>
#include "../toolkit/qt/qt_access.h"
#include "../toolkit/web/web_access.h"

void pageCode(QString text) { (void)Qt::AlignLeft; (void)qPrintable(text); }
