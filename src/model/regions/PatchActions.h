#pragma once

#include <QObject>

class QAction;
class ZoModel;

/// The actions on the active patch and the active forced edge. They enable themselves, and the
/// Delete key goes to whichever of the two was activated last.
class PatchActions : public QObject {
    Q_OBJECT

public:
    explicit PatchActions(ZoModel& model);

    QAction* const deletePatch;
    QAction* const deleteForcedEdge;
    QAction* const eraseMaskInPatch;
    QAction* const protectPatch;
    QAction* const previewCutoutInPatch;
    QAction* const joinPatches;

    /// In menu order.
    QList<QAction*> all() const;

private:
    void updateStates();
    void giveDeleteKeyTo(QAction* action);

    ZoModel& m_model;
};
