#pragma once

#include <QObject>

class QGraphicsScene;

/// Says whether the composition can take another cut-out. Placed cut-outs are items of the scene
/// and keep their own masking work, so there is no limit to enforce and nothing to commit or hide.
class CutoutController : public QObject {
    Q_OBJECT

public:
    /// Makes the one controller, which lives as long as the scene.
    static void create(QGraphicsScene* scene);
    /// Null while there is no compose view.
    static CutoutController* instance();

    bool canAddCutout() const { return true; }
    void commitCurrentCutout() {}
    void setInstancesShown(bool /*shown*/) {}

private:
    explicit CutoutController(QObject* parent)
        : QObject(parent)
    {}
};
