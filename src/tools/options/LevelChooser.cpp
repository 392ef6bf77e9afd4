/*
 * Builds the three radio buttons, each loading its own checked state from the settings, and
 * translates between buttons and level numbers.
 */
#include "tools/options/LevelChooser.h"

#include <QHBoxLayout>

namespace {

constexpr int DefaultLevel = 1;

}

LevelChooser::LevelChooser(const QString& settingsGroup,
                           const std::array<Level, LevelCount>& levels, QWidget* parent)
    : QGroupBox(parent)
{
    auto* layout = new QHBoxLayout(this);
    // Counts down so that the highest level stands leftmost, while m_buttons stays indexed by
    // level.
    for (int level = LevelCount - 1; level >= 0; --level) {
        auto* button = new PersistentWidget<QRadioButton, bool>(
            this, settingsGroup, levels[level].name, level == DefaultLevel, false);
        button->setText(levels[level].text);
        button->setToolTip(levels[level].toolTip);
        // clicked comes from the user and not from setChecked(), so setLevel() never emits
        // levelClicked.
        connect(button, &QRadioButton::clicked, this, [this, level] { emit levelClicked(level); });
        layout->addWidget(button);
        m_buttons[level] = button;
    }
}

std::optional<int> LevelChooser::level() const
{
    for (int level = 0; level < LevelCount; ++level) {
        if (m_buttons[level]->isChecked())
            return level;
    }
    return std::nullopt;
}

void LevelChooser::setLevel(int level)
{
    // Checking one button unchecks its siblings, as radio buttons under one parent exclude each
    // other.
    if (level >= 0 && level < LevelCount)
        m_buttons[level]->setChecked(true);
}

void LevelChooser::setPersist(bool persist)
{
    for (auto* button : m_buttons)
        button->persist = persist;
}
