#pragma once

#include <QObject>
#include <QPointer>

class ImageView;
class SavedCutoutState;

/// Carries the cut-out on the canvas to where it is used, be that the composition or a host
/// application, and brings a placed cut-out back to be edited again.
class CutoutHandOver : public QObject {
    Q_OBJECT

public:
    explicit CutoutHandOver(ImageView& imageView);

    /// Whether closing the picture would lose something that the person has done to it.
    bool holdsWork() const;
    /// For every edit that the person makes. A picture also changes as it opens, which is no work.
    void noteEdit() { m_edited = true; }

    /// Waits until the cut-out shows every edit. It then becomes an item of the composition, or the
    /// new picture of the item that it came from, and the compose tab shows. Under a host it is
    /// applied() instead. False, after a word to the person, when the work is still open.
    bool finish();

    /// Opens the work behind a placed cut-out in place of the current work, without a question.
    void edit(SavedCutoutState& state);
    bool isEditing(const SavedCutoutState* state) const;

signals:
    /// The host's result picture holds the finished cut-out.
    void applied();

private:
    bool bringCutoutUpToDate();
    bool placeOnComposition();
    void forgetWork();

    ImageView& m_imageView;
    /// Null for a new cut-out, and once the item being edited has been deleted.
    QPointer<SavedCutoutState> m_editedState;
    bool m_edited = false;
    bool m_finishing = false;
    /// Counts the pictures that have been closed, to notice that one was while we waited.
    int m_closedPictures = 0;
};
