#pragma once

#include "tools/options/PersistentWidget.h"

#include <QGroupBox>
#include <QRadioButton>

#include <array>
#include <optional>

/// Three radio buttons, for the levels 2, 1 and 0 from left to right, whose choice can survive to
/// the next run. Level 1 is the default.
class LevelChooser : public QGroupBox {
    Q_OBJECT

public:
    struct Level {
        /// Untranslated: it is part of the settings key.
        const char* name;
        QString text;
        QString toolTip;
    };
    static constexpr int LevelCount = 3;

    /// The levels are given from 0 upwards.
    LevelChooser(const QString& settingsGroup, const std::array<Level, LevelCount>& levels,
                 QWidget* parent);

    /// Empty when the settings have no button checked.
    std::optional<int> level() const;
    /// Ignores a level that does not exist.
    void setLevel(int level);
    /// Whether the choice is written to the settings on destruction. At first it is not.
    void setPersist(bool persist);

signals:
    void levelClicked(int level);

private:
    std::array<PersistentWidget<QRadioButton, bool>*, LevelCount> m_buttons = {};
};
