#include "platform.h"

namespace toolkit {

void prepareFonts() {}
int pageFaceStretch() { return 0; }
void watchRegionalSettings() {}
void endProgram() {}

void provideRuntimeFolder() {}
void releaseRuntimeFolder() {}

}  // namespace toolkit
