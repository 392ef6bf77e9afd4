#pragma once

#include "compose/ComposeFrontEnd.h"

#include <QMainWindow>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

class CutoutItem;
class GliskItem;
class GliskWidget;
class PropertyPanelWindow;
class SpeechBubbleItem;
class TextFieldItem;

QPixmap plainPicture(QSize size, const QColor& colour);
QImage finalPicture();

/// Where a point of the item's rectangle, such as `&QRectF::topLeft`, lies in the scene.
QPointF scenePoint(const GliskItem* item, QPointF (QRectF::*point)() const);

testing::AssertionResult isNear(QPointF actual, QPointF expected, qreal tolerance = 1e-6);

/// The compose tab in a window of its own, worked with real mouse and key events. It starts with a
/// fresh composition at 100 %, and its points are those of the scene.
class Studio : public QMainWindow, public ComposeFrontEnd {
public:
    static constexpr QSize ViewSize{800, 600};

    Studio();
    ~Studio() override;

    /// A square of one colour, 100 units wide on the canvas.
    CutoutItem* addSquare(QPointF topLeft, const QColor& colour = Qt::red);
    CutoutItem* addCutout(const QPixmap& picture);
    TextFieldItem* addText();
    SpeechBubbleItem* addBubble();

    void click(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {});
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const char* text);
    void activate();

    /// Where the handles that are showing are.
    QList<QPointF> handlePositions() const;

    /// The control of the panel's current page whose tool tip starts with the text.
    template <typename Control>
    Control* control(const QString& toolTip) const
    {
        return qobject_cast<Control*>(findControl(toolTip));
    }

    void createCutoutItem(const QString& /*fileName*/) override {}
    void editCutoutItem(SavedCutoutState* state) override { editedState = state; }
    bool createCutoutItemCancelled() override { return closeCutout(); }
    void updateActionEnablednessSlot() override {}

    GliskWidget* view;
    PropertyPanelWindow* panel;
    SavedCutoutState* editedState = nullptr;
    std::function<bool()> closeCutout = [] { return true; };

private:
    QPoint inWindow(QPointF point) const;
    QWidget* findControl(const QString& toolTip) const;
};
