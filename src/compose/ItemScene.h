#pragma once

#include <QGraphicsScene>

/// The scene that holds the composition. Its selection drives the property panel.
class ItemScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit ItemScene(QObject* parent = nullptr);
    ~ItemScene() override;

    /// The part of the scene that the compose view shows; empty if there is no such view.
    static QRectF visibleRect(const QGraphicsScene* scene);

    /// Where new items go: the visible part of the scene, or the canvas when nothing is visible.
    QRectF placementRect() const;

    /// The bounds of all that is drawn. Unlike itemsBoundingRect() it leaves out hidden handles.
    QRectF visibleItemsRect() const;

    /// Gives the view the keyboard, without which typing does not reach the item in focus.
    void takeKeyboard();

private:
    void selectionChangedSlot();
};
