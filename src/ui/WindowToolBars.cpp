/*
 * Puts together the bar along the top and the tool palette from widgets and actions that are made
 * elsewhere, and returns each bar to the caller. Neither function keeps any state: what is enabled
 * or visible later follows from connections to the shared actions. `finish` serves here as the
 * sign that a photo can be worked on. Widgets and actions appear in the order in which they are
 * added.
 */
#include "ui/WindowToolBars.h"

#include "support/Look.h"
#include "tools/ToolBox.h"
#include "tools/options/ToolOptions.h"
#include "tools/palette/ToolBarPalette.h"
#include "ui/ImageView.h"
#include "ui/WindowActions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

namespace {

// Gives the free functions a `tr()` with a translation context of their own, as they belong to no
// QObject class.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WindowToolBars)
};

// Takes up the spare room in either direction, so it pushes what follows to the far end of a
// horizontal or a vertical bar.
QWidget* createStretch()
{
    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return stretch;
}

/// A tool bar enables a widget as the action that carries it says.
void enableWith(const QAction* leader, QAction* carrier)
{
    // The signal reports only changes, so the present state is copied first.
    carrier->setEnabled(leader->isEnabled());
    QObject::connect(leader, &QAction::enabledChanged, carrier, &QAction::setEnabled);
}

QToolButton* createPaletteButton()
{
    auto* button = new QToolButton;
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A click on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* createBackgroundButton(QMenu* backgrounds)
{
    QToolButton* button = createPaletteButton();
    button->setText(Text::tr("Background"));
    button->setToolTip(Text::tr("Choose what shows behind the cut-out while you work"));
    button->setIcon(QIcon(":/images/fun/icons48pix/background_colour.png"));
    button->setMenu(backgrounds);
    // The button does nothing but open its menu, so a plain click does that at once.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

// The stretch must be added before the button, or the button would not sit at the end.
void endWith(ToolBarPalette* palette, ViewTab tab, QAction* nextStep)
{
    QToolButton* button = createPaletteButton();
    button->setDefaultAction(nextStep);
    makeProminent(button);
    palette->addPaletteWidget(createStretch(), tab);
    // The button follows its default action, but the bar also enables it by the action that
    // carries it, so that one has to be kept in step too.
    enableWith(nextStep, palette->addPaletteWidget(button, tab));
}

} // namespace

QToolBar* createTopBar(const ImageView& imageView, const ToolBox& tools,
                       const WindowActions& actions, QWidget* zoomControl)
{
    auto* bar = new QToolBar;
    bar->setObjectName("TopBar");
    bar->setMovable(false);
    bar->setIconSize({20, 20});

    bar->setContentsMargins(0, 0, 12, 0);
    // Fixed sizes leave all the spare room to the stretch.
    for (QWidget* control : {zoomControl, static_cast<QWidget*>(tools.sharedToolOptions())})
        control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    bar->addWidget(imageView.tabBar());
    bar->addWidget(createStretch());
    // Keeps the actions that carry the widget and the separator. In a tool bar, visibility is set
    // on these and not on the widget itself.
    const QList<QAction*> forMasking = {bar->addWidget(tools.sharedToolOptions()),
                                        bar->addSeparator()};
    bar->addActions({actions.undo, actions.redo});
    bar->addSeparator();
    enableWith(actions.zoomIn, bar->addWidget(zoomControl));

    for (QAction* action : forMasking) {
        // They start hidden and appear when `finish` next becomes enabled, so the bar must be
        // built while that action is still disabled.
        action->setVisible(false);
        QObject::connect(actions.finish, &QAction::enabledChanged, action, &QAction::setVisible);
    }
    return bar;
}

QToolBar* completePalette(const ToolBox& tools, const WindowActions& actions, QMenu* backgrounds)
{
    ToolBarPalette* palette = tools.palette();
    palette->setMovable(false);
    // Wider than the icons, to set them off from their texts.
    palette->setIconSize({34, 24});
    palette->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The background choice is of use only with a photo to work on, so it is enabled together with
    // `finish`.
    enableWith(actions.finish,
               palette->addPaletteWidget(createBackgroundButton(backgrounds), ViewTab::Cutout));
    endWith(palette, ViewTab::Cutout, actions.finish);

    // The palette triggers the first entry of a tab as it shows it, and a heading does not mind.
    palette->addPaletteWidget(new QLabel(Text::tr("Add")), ViewTab::Compose);
    for (QAction* action : {actions.addCutout, actions.addText, actions.addSpeechBubble})
        palette->addPaletteAction(action, ViewTab::Compose);
    palette->addPaletteWidget(new QLabel(Text::tr("Picture")), ViewTab::Compose, {}, true);
    for (QAction* action : {actions.canvasSettings, actions.previewResult})
        palette->addPaletteAction(action, ViewTab::Compose);
    // Each tab closes with its next step: finishing on the cut-out tab, exporting on this one.
    endWith(palette, ViewTab::Compose, actions.exportPicture);
    return palette;
}
