/*
 * Keeps one page for each kind of item in a stack and brings up the one that suits the selection.
 * The pages are built once and reused, so showing another item just refills the controls.
 */
#include "compose/panels/PropertyPanelWindow.h"

#include "compose/ItemController.h"
#include "compose/items/GliskItem.h"
#include "compose/panels/ItemPanel.h"

#include <QStackedWidget>

PropertyPanelWindow::PropertyPanelWindow(QWidget* parent)
    : ZoSubWindow(QStringLiteral("Property Panel"), QStringLiteral(" "), nullptr, {}, parent)
    , m_stack(new QStackedWidget)
    , m_emptyPanel(new NoItemPanel)
    , m_imagePanel(new ImageItemPanel)
    , m_speechBubblePanel(new SpeechBubblePanel)
    , m_textFieldPanel(new TextFieldItemPanel)
{
    // The stack becomes the parent of the pages and deletes them.
    for (ItemPanel* panel : {m_emptyPanel, m_imagePanel, m_speechBubblePanel, m_textFieldPanel})
        m_stack->addWidget(panel);
    setWidget(m_stack);
    hideCloseButton();
    ItemController::instance()->setPropertyPanelWindow(this);
}

void PropertyPanelWindow::showPanelFor(const QList<GliskItem*>& items)
{
    // Null when nothing is selected, which leads to the empty panel.
    GliskItem* item = items.value(0);
    ItemPanel* panel = panelFor(item);
    m_stack->setCurrentWidget(panel);
    panel->setItem(item);
}

ItemPanel* PropertyPanelWindow::panelFor(GliskItem* item) const
{
    // The order matters: an item that passes this test and the next gets the speech bubble page.
    if (GliskItem::asSpeechBubbleItem(item))
        return m_speechBubblePanel;
    if (GliskItem::asTextFieldItem(item))
        return m_textFieldPanel;
    if (GliskItem::asCutoutItem(item))
        return m_imagePanel;
    return m_emptyPanel;
}
