#include "platform.h"

namespace toolkit {

void prepareFonts() {}
void watchRegionalSettings() {}

}  // namespace toolkit
