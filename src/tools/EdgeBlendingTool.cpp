/*
 * Builds the options page from the panel's width and ratio widgets and connects the tool's two
 * signals to the panel, so that code which knows only the tool can set the panel by emitting them.
 */
#include "tools/EdgeBlendingTool.h"

#include "tools/options/OptionRow.h"

#include <QFrame>

EdgeBlendingTool::EdgeBlendingTool(const ToolContext& context)
    : ZoTool({tr("Edge Blending Options"), QIcon(":glisk/tool_edge_blending.png"), tr("O"),
              tr("<p>Use to change the width and type of edge blending.</p>")},
             context)
{
    setOptionsWidget(newOptionsPage(
        "Edge Blending Tool Options",
        {m_panel.blendWidthWidget(), newVerticalSeparator(), m_panel.blendRatioWidget()}));
    connect(this, &EdgeBlendingTool::setAutoBlueWidthToChoiceSignal, &m_panel,
            &CommonBlendOptsWidget::setAutoBlueWidthToChoice);
    connect(this, &EdgeBlendingTool::setBinaryBlendRatioSignal, &m_panel,
            &CommonBlendOptsWidget::setBinaryBlendRatio);
}
