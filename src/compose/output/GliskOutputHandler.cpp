/*
 * Creates the single handler on first use and shares it.
 */
#include "compose/output/GliskOutputHandler.h"

GliskOutputHandler* GliskOutputHandler::instance()
{
    static GliskOutputHandler handler;
    return &handler;
}
