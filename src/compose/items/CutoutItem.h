#pragma once

#include "compose/items/ImageItem.h"

class SavedCutoutState;

/// A finished cut-out on the canvas, with the masking work from which it can be edited again.
class CutoutItem : public ImageItem {
public:
    CutoutItem(ItemScene* scene, const QPixmap& pixmap, std::unique_ptr<SavedCutoutState> state);
    ~CutoutItem() override;

    SavedCutoutState* savedState() const { return m_savedState.get(); }
    /// Rescues the masking work from an item that is about to be deleted.
    std::unique_ptr<SavedCutoutState> takeSavedState();

    /// The clone has a copy of the masking work; if that cannot be made, there is no clone.
    GliskItem* clone() const override;

    /// Shows the picture that editing the cut-out again has made, cropped where the saved state now
    /// says. The subject stays where it was on the canvas, whichever edges of the crop moved.
    void takeEditedPicture(const QPixmap& pixmap);

private:
    CutoutItem(const CutoutItem& other, std::unique_ptr<SavedCutoutState> state);

    std::unique_ptr<SavedCutoutState> m_savedState;
    /// Where the picture shown begins in its photo.
    QPoint m_pictureOrigin;
};
