#pragma once

#include <QFlags>
#include <QMetaType>

/// The tabs of the main window's image view. Each is one bit, so that a tool, a palette entry or a
/// sub-window can belong to several.
enum class ViewTab {
    Cutout = 2,
    Compose = 8,
};

Q_DECLARE_FLAGS(ViewTabs, ViewTab)
Q_DECLARE_OPERATORS_FOR_FLAGS(ViewTabs)
Q_DECLARE_METATYPE(ViewTab)

inline constexpr ViewTabs AllViewTabs = ViewTab::Cutout | ViewTab::Compose;
