/*
 * Supplies the checks before a status edit and the refresh after it, which happens even when the
 * edit has failed.
 */
#include "model/commands/StatusEditCommand.h"

#include "model/ZoModel.h"

bool StatusEditCommand::prepare()
{
    m_session = imageSession();
    m_statusImage = model()->engineStatusImage();
    return m_session && m_statusImage;
}

void StatusEditCommand::finished()
{
    raiseIfFaulted();
    model()->refreshStatus();
}

KxImageDescriptor StatusEditCommand::wholePicture() const
{
    // No pixels and no line length: the rectangle alone describes the area.
    return {{m_session->x, m_session->y, m_session->width, m_session->height},
            0,
            KxFormatByte,
            nullptr};
}
