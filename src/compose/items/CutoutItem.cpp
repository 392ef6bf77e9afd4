/*
 * Ties a picture on the canvas to the masking state it came from. The item owns the state and the
 * state points back to its item, so both constructors set that link and takeSavedState() clears
 * it.
 */
#include "compose/items/CutoutItem.h"

#include "document/SavedCutoutState.h"

// The state must not be null. Its origin is read through m_savedState, as the parameter has been
// moved from by then; this needs m_savedState to be declared before m_pictureOrigin.
CutoutItem::CutoutItem(ItemScene* scene, const QPixmap& pixmap,
                       std::unique_ptr<SavedCutoutState> state)
    : ImageItem(scene, pixmap)
    , m_savedState(std::move(state))
    , m_pictureOrigin(m_savedState->cropOrigin())
{
    m_savedState->setCutoutItem(this);
}

CutoutItem::CutoutItem(const CutoutItem& other, std::unique_ptr<SavedCutoutState> state)
    : ImageItem(other)
    , m_savedState(std::move(state))
    , m_pictureOrigin(other.m_pictureOrigin)
{
    m_savedState->setCutoutItem(this);
}

CutoutItem::~CutoutItem() = default;

// Leaves the item without a state, so neither clone() nor takeEditedPicture() may be called
// afterwards.
std::unique_ptr<SavedCutoutState> CutoutItem::takeSavedState()
{
    m_savedState->setCutoutItem(nullptr);
    return std::move(m_savedState);
}

void CutoutItem::takeEditedPicture(const QPixmap& pixmap)
{
    const QPoint origin = m_savedState->cropOrigin();
    // If the crop began at (40, 30) in the photo and now begins at (25, 30), the offset passed is
    // (-15, 0). The exchange keeps the new origin for the next edit.
    replacePixmap(pixmap, origin - std::exchange(m_pictureOrigin, origin));
}

GliskItem* CutoutItem::clone() const
{
    std::unique_ptr<SavedCutoutState> state = m_savedState->clone();
    return state ? new CutoutItem(*this, std::move(state)) : nullptr;
}
