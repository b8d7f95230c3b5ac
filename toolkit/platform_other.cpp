#include "platform.h"

namespace toolkit {

void registerEmbeddedFaces() {}
void watchRegionalSettings() {}

}  // namespace toolkit
