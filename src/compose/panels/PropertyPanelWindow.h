#pragma once

#include "support/ZoSubWindow.h"

#include <QList>

class GliskItem;
class ItemPanel;
class QStackedWidget;

/// The sub-window of the compose tab that shows and edits the properties of the selected item.
class PropertyPanelWindow : public ZoSubWindow {
    Q_OBJECT

public:
    /// The compose view must exist. The buttons' shortcuts also work in the parent's window.
    explicit PropertyPanelWindow(QWidget* parent = nullptr);

    /// Shows the panel for the first of the selected items, the one that commands act on.
    void showPanelFor(const QList<GliskItem*>& items);

    bool appliesDefaultGeometry() const override { return false; }
    ViewTabs viewTabs() const override { return ViewTab::Compose; }

private:
    ItemPanel* panelFor(GliskItem* item) const;

    QStackedWidget* m_stack;
    ItemPanel* m_emptyPanel;
    ItemPanel* m_imagePanel;
    ItemPanel* m_speechBubblePanel;
    ItemPanel* m_textFieldPanel;
};
