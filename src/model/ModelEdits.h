#pragma once

#include <QObject>

class ZoModel;

/// The edits that menus and buttons ask for. Each only queues its commands.
class ModelEdits : public QObject {
    Q_OBJECT

public:
    explicit ModelEdits(ZoModel& model);

public slots:
    void undo();
    void redo();

    /// Turns every mark back into keep, as one step that can be undone.
    void revert();

    /// The same, after deleting every patch and forced edge.
    void revertAll();

    /// Fills the undecided pixels with the opposite of the first mark in the picture.
    void autoFillImageSlot();
    void autoFillImageWithKeepSlot();
    void autoFillImageWithDeleteSlot();

    /// These three work in the active patch, or without one in the whole picture.
    void autoFillWithKeepSlot();
    void autoFillWithDeleteSlot();
    void clearMaskInActiveRegionSlot();

    /// Removes specks from the classes in the mask: any of keep, delete and blend.
    void clean(int statusMask);
    void cleanLastSelection();

    /// Leaves the protected flag on exactly the pixels of the protected patches.
    void refreshProtection();

    void generateMaskSlot();

private:
    ZoModel& m_model;
};
