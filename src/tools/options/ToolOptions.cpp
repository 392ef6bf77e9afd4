/*
 * Keeps the tools' pages in a stack, adding each one when its tool is first chosen and raising it
 * again later.
 */
#include "tools/options/ToolOptions.h"

#include "tools/ZoTool.h"

#include <QHBoxLayout>
#include <QStackedWidget>

ToolOptions::ToolOptions(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget)
{
    setObjectName(tr("ToolOptions"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_stack->setObjectName("ToolOptionsStackedWidget");

    constexpr int Indent = 8;
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("ToolOptionsLayout");
    layout->setContentsMargins({});
    layout->addSpacing(Indent);
    layout->addWidget(m_stack);
}

void ToolOptions::setTool(const ZoTool* tool)
{
    // A tool without a page leaves the previous page showing and changes only the title. The tool
    // itself must not be null.
    if (QWidget* page = tool->optionsWidget()) {
        page->setObjectName("ToolOptionsWidget");
        if (m_stack->indexOf(page) < 0)
            m_stack->addWidget(page);
        m_stack->setCurrentWidget(page);
    }
    setWindowTitle(tool->name());
}
