/*
 * Builds the options page from the panel's sensitivity and width widgets and its defaults button,
 * with separators between them; the panel object itself remains a member of the tool.
 */
#include "tools/EdgeFindingTool.h"

#include "tools/options/OptionRow.h"

#include <QFrame>

EdgeFindingTool::EdgeFindingTool(const ToolContext& context)
    : ZoTool({.name = tr("Edge Finding Options"),
              .icon = QIcon(":glisk/tool_edge_finding.png"),
              .helpText =
                  tr("<p>Increase or reduce the number of <b>Delete Edges</b> in the image.</p>")},
             context)
{
    setOptionsWidget(
        newOptionsPage("Edge Finding Tool Options",
                       {m_panel.sensitivityWidget(), newVerticalSeparator(), m_panel.widthWidget(),
                        newVerticalSeparator(), m_panel.defaultsButton()}));
}
