#include "picture_names.h"

#include "../exercise/picture_catalogue.h"
#include "../toolkit/controls.h"

namespace app {

void namePictureFrames(toolkit::TForm& page)
{
    for (const toolkit::ControlRow& row : page.controlTable()) {
        if (row.kind != toolkit::Kind::Image) continue;
        if (const auto info = exercise::findPicture(row.text))
            if (auto* frame = dynamic_cast<toolkit::TImage*>(page.control(row.name)))
                frame->SetSpokenName(std::string(info->text));
    }
}

}  // namespace app
