/*
 * Keeps the one inert tool, with an empty label as its options page, reachable through instance()
 * while it lives.
 */
#include "tools/NoTool.h"

#include <QLabel>

namespace {

NoTool* theNoTool = nullptr;

}

NoTool::NoTool(const ToolContext& context)
    : ZoTool({.name = tr("No Tool")}, context)
{
    setOptionsWidget(new QLabel);
    theNoTool = this;
}

NoTool::~NoTool()
{
    theNoTool = nullptr;
}

NoTool* NoTool::instance()
{
    return theNoTool;
}
