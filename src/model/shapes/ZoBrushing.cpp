/*
 * Enters a stroke in the model's list for its lifetime, if a model still exists then.
 */
#include "model/shapes/ZoBrushing.h"

#include "model/ZoModel.h"

ZoBrushing::ZoBrushing(const QColor& colour)
    : m_brushing(colour)
{
    ZoModel::instance()->addBrushing(this);
}

ZoBrushing::~ZoBrushing()
{
    if (ZoModel* model = ZoModel::existingInstance())
        model->removeBrushing(this);
}
