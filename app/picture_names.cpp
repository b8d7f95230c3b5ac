#include "picture_names.h"

#include "../exercise/picture_catalogue.h"
#include "../toolkit/picture_frame.h"

namespace app {

void namePictureFrames(toolkit::TForm& page)
{
    for (const toolkit::ControlRow& row : page.controlTable()) {
        if (row.kind != toolkit::Kind::Image) continue;
        if (const auto info = exercise::findPicture(row.text))
            if (auto* frame = qobject_cast<toolkit::TImage*>(page.control(row.name)))
                frame->SetSpokenName(QString::fromUtf8(info->text.data(), static_cast<qsizetype>(info->text.size())));
    }
}

}  // namespace app
