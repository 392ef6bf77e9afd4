/*
 * Defines four brushes that differ only in what they pass to SelectTool and in their stroke
 * colour. Each passes a status, a flood mode and its name, icon, key and help text; handling the
 * stroke is left to the base class.
 */
#include "tools/MaskBrushes.h"

#include "support/AppPreferences.h"
#include "support/ZoColor.h"

namespace {

QColor preferredColour(DisplayColour which)
{
    // Asked afresh on each call, so a changed preference shows without the tools being told. It is
    // the colour in use, committed or not. The entry is used without a null test, so each
    // DisplayColour named here must have one.
    return AppPreferences::instance()->colour(which)->current();
}

} // namespace

DeleteExactTool::DeleteExactTool(const ToolContext& context)
    : SelectTool(KxStatusDelete, KxFloodNone,
                 {tr("Erase"), QIcon(":/images/fun/icons48pix/delete_pixels.png"), tr("E"),
                  tr("<b>Erase</b>&mdash;Manually brush away unwanted areas of the image (%1)")},
                 context)
{}

QColor DeleteExactTool::strokeColour() const
{
    return preferredColour(DisplayColour::DeleteMask);
}

ComplexExactTool::ComplexExactTool(const ToolContext& context)
    : SelectTool(KxStatusBlend, KxFloodNone,
                 {tr("Blend"), QIcon(":/images/fun/icons48pix/blend.png"), tr("T"),
                  tr("<p><b>Touch-Up</b>&mdash;Automatically chooses what to erase or restore. "
                     "(%1)</p>")},
                 context)
{}

QColor ComplexExactTool::strokeColour() const
{
    return preferredColour(DisplayColour::BlendMask);
}

EraseExactTool::EraseExactTool(const ToolContext& context)
    : SelectTool(KxStatusKeep, KxFloodNone,
                 {tr("Restore"), QIcon(":/images/fun/icons48pix/restore.png"), tr("R"),
                  tr("<b>Restore</b>&mdash;Restores parts of the image previously brushed away "
                     "(%1)")},
                 context)
{}

QColor EraseExactTool::strokeColour() const
{
    // A fixed colour, the only one here that does not follow the preferences.
    return Qt::gray;
}

// Shares its status and colour with DeleteExactTool; KxFloodConnected is what sets its strokes
// apart.
DeleteLocalTool::DeleteLocalTool(const ToolContext& context)
    : SelectTool(KxStatusDelete, KxFloodConnected,
                 {tr("Flood Erase"), QIcon(":/images/fun/icons48pix/delete_region.png"), tr("F"),
                  tr("<b>Flood Erase</b>&mdash;Brush away unwanted regions outlined in blue (%1)")},
                 context)
{}

QColor DeleteLocalTool::strokeColour() const
{
    return preferredColour(DisplayColour::DeleteMask);
}
