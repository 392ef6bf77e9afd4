/*
 * Builds a real window around the compose view and its property panel and feeds it mouse and key
 * events, so tests go through the same event handling as a user. Points are given in scene
 * coordinates and turned into window positions just before each event is sent. Items are created
 * through the ItemController and returned as their own types. The free functions supply plain
 * pictures, the rendered composition and comparisons of points.
 */
#include "compose/Studio.h"

#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/ItemScene.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/ItemHandle.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/output/FinalImageAssembler.h"
#include "compose/output/GliskObject.h"
#include "compose/panels/PropertyPanelWindow.h"
#include "document/SavedCutoutState.h"
#include "fixtures/WaitUntil.h"
#include "support/Desktop.h"

#include <QTest>

QPixmap plainPicture(QSize size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

QImage finalPicture()
{
    return FinalImageAssembler::snapshot().toImage();
}

QPointF scenePoint(const GliskItem* item, QPointF (QRectF::*point)() const)
{
    // The member pointer picks a point of the item's own rectangle, which is then mapped with the
    // item's rotation and scale, so it holds for turned items too.
    return item->graphicsItem()->mapToScene((item->itemRect().*point)());
}

testing::AssertionResult isNear(QPointF actual, QPointF expected, qreal tolerance)
{
    // The distance is measured in a straight line: points 3 apart across and 4 down are 5 apart.
    if (QLineF(actual, expected).length() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not ("
                                       << expected.x() << ", " << expected.y() << ")";
}

Studio::Studio()
    : view(new GliskWidget(*this))
    , panel(new PropertyPanelWindow(this))
{
    setMainWindow(this);
    view->setFixedSize(ViewSize);
    // Scroll bars that came and went would change the size of the viewport, and with it the zoom
    // that fits.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(view);
    addDockWidget(Qt::RightDockWidgetArea, panel);
    show();
    activate();

    // The reset comes before the zoom, because a new canvas is fitted to the view and would undo
    // the 100 %.
    GliskObject::instance()->reset();
    view->zoomTo100PercentSlot();
}

Studio::~Studio() = default;

void Studio::activate()
{
    activateWindow();
    // The window system activates a window in its own time, and key events and focus depend on it,
    // so this waits until it has happened.
    EXPECT_TRUE(waitUntil([this] { return QApplication::activeWindow() == this; }));
}

CutoutItem* Studio::addCutout(const QPixmap& picture)
{
    return GliskItem::asCutoutItem(ItemController::instance()->createCutoutItem(
        picture, std::make_unique<SavedCutoutState>()));
}

CutoutItem* Studio::addSquare(QPointF topLeft, const QColor& colour)
{
    CutoutItem* item = addCutout(plainPicture({100, 100}, colour));
    // Clears the transform the item was created with, so 100 pixels are 100 scene units and the
    // position is the top left corner.
    item->setTransform({});
    item->setPos(topLeft);
    return item;
}

TextFieldItem* Studio::addText()
{
    return GliskItem::asTextFieldItem(ItemController::instance()->createTextFieldItem());
}

SpeechBubbleItem* Studio::addBubble()
{
    return GliskItem::asSpeechBubbleItem(ItemController::instance()->createSpeechBubbleItem());
}

QPoint Studio::inWindow(QPointF point) const
{
    // Goes from the scene to the viewport, in whole pixels, and from there to the window, because
    // the events are sent to the window and Qt passes them on to the widget under the point.
    return view->viewport()->mapTo(this, view->mapFromScene(point));
}

void Studio::click(QPointF point, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(windowHandle(), Qt::LeftButton, modifiers, inWindow(point));
}

void Studio::drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(windowHandle(), Qt::LeftButton, modifiers, inWindow(from));
    // A single move goes straight to the target. The position is worked out again for the release,
    // so it stays at the same scene point even if the view scrolled in between.
    QTest::mouseEvent(QTest::MouseMove, windowHandle(), Qt::NoButton, modifiers, inWindow(to));
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, modifiers, inWindow(to));
}

void Studio::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(windowHandle(), key, modifiers);
}

void Studio::type(const char* text)
{
    // The string_view ends before the terminating zero, so that is not typed.
    for (const char letter : std::string_view(text))
        QTest::keyClick(windowHandle(), letter);
}

QList<QPointF> Studio::handlePositions() const
{
    QList<QPointF> positions;
    for (const QGraphicsItem* item : view->itemScene()->items()) {
        if (item->isVisible() && dynamic_cast<const ItemHandle*>(item))
            positions.append(item->pos());
    }
    return positions;
}

QWidget* Studio::findControl(const QString& toolTip) const
{
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        // Pages that are not showing are skipped, so a tool tip shared by two pages finds the
        // current one. With no match, control() returns null as well.
        if (control->isVisible() && control->toolTip().startsWith(toolTip))
            return control;
    }
    return nullptr;
}
