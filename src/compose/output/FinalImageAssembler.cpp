#include "compose/output/FinalImageAssembler.h"

#include "compose/items/GliskItem.h"
#include "compose/output/GliskObject.h"

#include <QGraphicsScene>
#include <QPainter>

namespace {

/// 72 dots per inch. A new picture would take the screen's resolution, and pass it on to the file.
constexpr int DotsPerMetre = 2835;

QPixmap render(QGraphicsScene& scene, const QRect& canvas)
{
    QImage picture(canvas.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.setDotsPerMeterX(DotsPerMetre);
    picture.setDotsPerMeterY(DotsPerMetre);

    // The backdrop covers every pixel, so nothing needs clearing first.
    QPainter painter(&picture);
    scene.render(&painter, picture.rect(), canvas);
    painter.end();
    return QPixmap::fromImage(std::move(picture));
}

} // namespace

QPixmap FinalImageAssembler::snapshot()
{
    FinalImageAssembler assembler;
    assembler.calculateFinalImage();
    return assembler.pixmap();
}

void FinalImageAssembler::calculateFinalImage()
{
    const GliskObject* document = GliskObject::instance();
    QGraphicsScene* scene = document->scene();
    if (!scene) {
        m_pixmap = {};
        return;
    }

    // The selection is only set aside, which the property panel need not hear about.
    const QSignalBlocker silence(scene);
    GliskItem* selected = GliskItem::selectedItem();
    scene->clearFocus();
    scene->clearSelection();

    m_pixmap = render(*scene, document->canvasRect());

    if (selected)
        selected->setSelectedExclusive(true);
}
