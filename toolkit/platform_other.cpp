#include "platform.h"

namespace toolkit {

void prepareFonts() {}
void watchRegionalSettings() {}

void provideRuntimeFolder() {}
void releaseRuntimeFolder() {}

}  // namespace toolkit
