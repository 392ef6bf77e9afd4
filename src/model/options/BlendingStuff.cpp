/*
 * Keeps blending options together with their patch; only the options are saved, so the caller
 * supplies the patch again.
 */
#include "model/options/BlendingStuff.h"

BlendingStuff::BlendingStuff(ZoRegion* region)
    : m_region(region)
{}

BlendingStuff::BlendingStuff(const QVariant& saved, ZoRegion* region)
    : m_region(region)
    , m_options(BlendingOptions::fromVariant(saved.toMap().value("bos_")))
{}

QVariantMap BlendingStuff::toVariant() const
{
    return {{"bos_", m_options.toVariant()}};
}
