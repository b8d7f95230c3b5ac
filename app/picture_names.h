#pragma once
// Screen readers name every picture frame of a page by what its picture
// shows ("G(t) = 1 − e^(−μ·t)"), as the picture catalogue says.
#include "../toolkit/tform.h"

namespace app {

void namePictureFrames(toolkit::TForm& page);

}  // namespace app
