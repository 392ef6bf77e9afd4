/*
 * Keeps the one run mode of the process, Desktop until set.
 */
#include "support/RunMode.h"

namespace {

RunMode currentMode = RunMode::Desktop;

} // namespace

RunMode runMode()
{
    return currentMode;
}

void setRunMode(RunMode mode)
{
    currentMode = mode;
}
