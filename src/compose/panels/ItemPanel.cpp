/*
 * Puts together the pages of the property panel. Each page for a kind of item hands its own
 * choosers to createWidgets(), which adds the shared buttons and the opacity control; setItem()
 * then passes an item on to each chooser of the page. NoItemPanel skips createWidgets() and just
 * paints a hint.
 */
#include "compose/panels/ItemPanel.h"

#include "compose/commands/ItemCommands.h"
#include "compose/panels/ItemPanelButton.h"
#include "compose/panels/PropertyChoosers.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

using BringFwdButton = ItemPanelButton<MoveItemForwardCommand>;
using PushBackButton = ItemPanelButton<MoveItemBackwardCommand>;
using DeleteButton = ItemPanelButton<DeleteItemCommand>;
using CloneButton = ItemPanelButton<CopyItemCommand>;
using EditCutoutButton = ItemPanelButton<EditCutoutCommand>;

QString icon(const char* name)
{
    return QStringLiteral(":/images/fun/icons48pix/%1.png").arg(name);
}

} // namespace

// To be called once, from the constructor of a page. The widgets come without a parent; the layout
// installed on the page makes them its children.
void ItemPanel::createWidgets(const QList<PropertyChooser*>& choosers, QWidget* button)
{
    // The order here is the order from left to right.
    const std::initializer_list<QWidget*> commonButtons = {
        new BringFwdButton(icon("bring_forward"), tr("Bring Forward"), Qt::CTRL | Qt::Key_F),
        new PushBackButton(icon("push_backward"), tr("Push Backward"), Qt::CTRL | Qt::Key_B),
        new DeleteButton(icon("delete"), tr("Delete item"), QKeySequence::Delete),
        new CloneButton(icon("clone"), tr("Clone Item"), Qt::CTRL | Qt::Key_X)};
    auto* buttonRow = new QHBoxLayout;
    for (QWidget* common : commonButtons)
        buttonRow->addWidget(common, 0, Qt::AlignHCenter);

    m_choosers = choosers;
    // Added to the stored list too, not just to the layout, so that setItem() reaches it like the
    // others.
    m_choosers.prepend(new OpacityChooser);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow);
    for (PropertyChooser* chooser : std::as_const(m_choosers))
        layout->addWidget(chooser);
    if (button)
        layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
}

// The item must not be null on a page that has choosers, because OpacityChooser reads it
// unchecked. NoItemPanel has an empty list and accepts null.
void ItemPanel::setItem(GliskItem* item)
{
    for (PropertyChooser* chooser : std::as_const(m_choosers))
        chooser->setItem(item);
}

void NoItemPanel::paintEvent(QPaintEvent* /*event*/)
{
    constexpr QMargins Margins(20, 20, 20, 20);
    QPainter painter(this);
    // Uses the palette's placeholder colour, so the hint follows the theme.
    painter.setPen(palette().placeholderText().color());
    painter.drawText(rect() - Margins, int(Qt::AlignHCenter) | Qt::TextWordWrap,
                     tr("Click a cut-out, a text or a speech bubble to change it."));
}

ImageItemPanel::ImageItemPanel()
{
    auto* editButton =
        new EditCutoutButton(icon("cutout"), tr("Edit Cutout"), Qt::CTRL | Qt::Key_E);
    // The shared buttons keep the default style, which shows the icon alone.
    editButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    createWidgets({new ImageOverlayChooser}, editButton);
}

TextFieldItemPanel::TextFieldItemPanel()
{
    createWidgets({new FontChooser});
}

SpeechBubblePanel::SpeechBubblePanel()
{
    createWidgets({new FontChooser, new BubbleChooser});
}
