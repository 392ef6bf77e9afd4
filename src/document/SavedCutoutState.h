#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

class CutoutItem;
class QTemporaryFile;

/// The masking work behind one placed cut-out, kept as a project in a temporary file that goes with
/// this object. Every failure has been reported to the person when a call returns.
class SavedCutoutState : public QObject {
    Q_OBJECT

public:
    SavedCutoutState();
    ~SavedCutoutState() override;

    /// A state with a file of its own holding the same bytes, and no item. Null on failure.
    [[nodiscard]] std::unique_ptr<SavedCutoutState> clone() const;

    /// Stores the model's session, which must hold a picture. On failure the previous content
    /// stays.
    [[nodiscard]] bool save();

    /// Replaces the model's session by the stored one. On failure the session stays.
    [[nodiscard]] bool load();

    /// Empty until there is a file; each save makes a new one.
    QString fileName() const;

    /// The item that owns this state, once there is one.
    CutoutItem* cutoutItem() const { return m_cutoutItem; }
    void setCutoutItem(CutoutItem* item) { m_cutoutItem = item; }

    /// Where the finished cut-out's top-left pixel lies in its picture.
    QPoint cropOrigin() const { return m_cropOrigin; }
    void setCropOrigin(QPoint origin) { m_cropOrigin = origin; }

private:
    std::unique_ptr<QTemporaryFile> m_file;
    CutoutItem* m_cutoutItem = nullptr;
    QPoint m_cropOrigin;
};
