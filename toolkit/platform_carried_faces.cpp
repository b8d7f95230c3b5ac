// The page face the program carries in its resources (":/faces"), for the
// systems that have none of the faces the pages ask for: Windows and the
// browser.
#include <QDir>
#include <QFontDatabase>

#include "platform.h"

namespace toolkit {

void prepareFonts()
{
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& name : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(name));
}

}  // namespace toolkit
