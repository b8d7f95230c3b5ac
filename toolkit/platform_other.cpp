#include "platform.h"

namespace toolkit {

void prepareFonts() {}
int pageFaceStretch() { return 0; }
bool canAwaitEvents() { return true; }
void watchRegionalSettings() {}
void endProgram() {}

}  // namespace toolkit
