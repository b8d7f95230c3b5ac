#include "platform.h"

namespace toolkit {

void prepareFonts() {}
int pageFaceStretch() { return 0; }
void watchRegionalSettings() {}
void endProgram() {}

}  // namespace toolkit
