#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class BackdropController;
class CanvasSettings;
class CutoutItem;
class GliskItem;
class ItemScene;
class PropertyPanelWindow;
class SavedCutoutState;

/// The compose scene's factory and switchboard: makes the items, tells the property panel which are
/// selected, and carries the canvas settings to the canvas and the backdrop.
class ItemController : public QObject {
    Q_OBJECT

public:
    /// Makes the one controller, which lives as long as the scene, and sets the default canvas.
    static void setItemScene(ItemScene* scene);
    /// Null while there is no compose view.
    static ItemController* instance();
    ~ItemController() override;

    /// The new item belongs to the scene. It alone is selected, and a text is ready for typing.
    GliskItem* createCutoutItem(const QPixmap& pixmap, std::unique_ptr<SavedCutoutState> state);
    GliskItem* createTextFieldItem();
    GliskItem* createSpeechBubbleItem();
    /// Null, with the selection unchanged, if the item could not be copied.
    GliskItem* cloneItem(const GliskItem* item);

    /// Gives a placed cut-out the picture that came back from editing it.
    void updateCutoutItem(CutoutItem* item, const QPixmap& pixmap);

    /// Deletes every item and returns to a plain white backdrop.
    void clearScene();

    void setPropertyPanelWindow(PropertyPanelWindow* window);
    void showPanelForSelection(const QList<GliskItem*>& selected);

    /// Shows the modeless dialog, filled with the present canvas.
    void showCanvasSettings();

public slots:
    void resetCanvasSettings();
    void setCanvasSize(const QSize& size);
    void setBackdropPixmapSlot(const QPixmap& pixmap, const QSize& size);

signals:
    /// A finished cut-out has become this item, or its new picture.
    void cutoutArrived(CutoutItem* item);

private:
    explicit ItemController(ItemScene* scene);

    CanvasSettings* canvasSettings();

    ItemScene* m_scene;
    BackdropController* m_backdrop;
    QPointer<CanvasSettings> m_canvasSettings;
    QPointer<PropertyPanelWindow> m_panelWindow;
};
