#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>

class BackdropItem;
class QGraphicsScene;
class SurroundItem;

/// Holds the background colour and picture, and keeps the backdrop under the items and the frame
/// around them the size of the canvas.
class BackdropController : public QObject {
    Q_OBJECT

public:
    BackdropController(QObject* parent, QGraphicsScene* scene);

    /// At its own size, as it was chosen; null when there is none.
    QPixmap backdropPixmap() const { return m_picture; }
    const QColor& backgroundColour() const { return m_colour; }

    void setBackdropPixmap(const QPixmap& pixmap);
    /// White, with no picture.
    void reset();

public slots:
    void setBackgroundColor(const QColor& colour);

private:
    void canvasChanged(const QRect& canvas);
    void rebuildBackdrop();

    BackdropItem* m_backdropItem;
    SurroundItem* m_surroundItem;
    QPixmap m_picture;
    QColor m_colour = Qt::white;
};
