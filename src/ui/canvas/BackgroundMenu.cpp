/*
 * Builds a menu of background colours from four presets and a colour dialog, and keeps the choice
 * in QSettings. A click on a preset, or a colour accepted in the dialog, ends in choose(), which
 * stores the colour and emits colourChanged(). The action group moves the tick by itself, except
 * at the start and after the dialog, when tickChoice() derives it from m_colour.
 */
#include "ui/canvas/BackgroundMenu.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QSettings>

#include <algorithm>

namespace {

constexpr auto SettingsKey = "UI/BackgroundColour";

} // namespace

BackgroundMenu::BackgroundMenu(QWidget* parent)
    : QMenu(tr("&Background Color"), parent)
    , m_choices(new QActionGroup(this))
    , m_colour(QSettings().value(SettingsKey).value<QColor>())
{
    const std::pair<QString, QColor> presets[] = {{tr("Checkerboard"), QColor()},
                                                  {tr("White"), Qt::white},
                                                  {tr("Gray"), Qt::darkGray},
                                                  {tr("Black"), Qt::black}};
    for (const auto& [name, colour] : presets)
        addAction(name, this, [this, preset = colour] { choose(preset); })->setData(colour);
    addAction(tr("Other Color..."), this, &BackgroundMenu::askForColour);

    // Runs after the last entry has been added, so that the dialog's entry joins the group too and
    // only one can be ticked.
    for (QAction* choice : actions()) {
        choice->setCheckable(true);
        m_choices->addAction(choice);
    }
    tickChoice();
}

void BackgroundMenu::choose(const QColor& colour)
{
    m_colour = colour;
    QSettings().setValue(SettingsKey, colour);
    emit colourChanged(colour);
}

void BackgroundMenu::askForColour()
{
    const QColor colour = QColorDialog::getColor(m_colour.isValid() ? m_colour : Qt::white,
                                                 parentWidget(), tr("Background Color"));
    if (colour.isValid())
        choose(colour);
    // The click has already ticked the dialog's entry; after a cancel the tick goes back to the
    // colour still in force.
    tickChoice();
}

void BackgroundMenu::tickChoice()
{
    // A colour that is no preset leaves the search at the last entry, which asks for any colour.
    const QList<QAction*> choices = m_choices->actions();
    const auto chosen = std::find_if(choices.begin(), choices.end() - 1, [this](QAction* choice) {
        return choice->data().value<QColor>() == m_colour;
    });
    (*chosen)->setChecked(true);
}
