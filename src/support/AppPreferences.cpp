/*
 * Creates the preferences at the first request and destroys them with the application object. The
 * two options are read from the settings in the constructor and written back in the destructor, so
 * a change made between them lives only in memory. The colours are separate child objects, created
 * as persisted.
 */
#include "support/AppPreferences.h"

#include "support/ZoColor.h"

#include <QCoreApplication>
#include <QSettings>

#include <utility>

namespace {

constexpr auto PersistOptionsKey = "PersistOptions";
constexpr auto UseTabletPressureKey = "UseTabletPressure";

// The order must match DisplayColour, whose values index the list built from this table. The names
// are only marked for translation here; tr() looks them up in the constructor.
constexpr std::pair<const char*, Qt::GlobalColor> DefaultColours[] = {
    {QT_TRANSLATE_NOOP("AppPreferences", "Keep Mask"), Qt::green},
    {QT_TRANSLATE_NOOP("AppPreferences", "Delete Mask"), Qt::red},
    {QT_TRANSLATE_NOOP("AppPreferences", "Blend Mask"), Qt::blue},
    {QT_TRANSLATE_NOOP("AppPreferences", "Patch Protection"), Qt::white},
    {QT_TRANSLATE_NOOP("AppPreferences", "Patch or Forced Edge"), Qt::darkYellow},
    {QT_TRANSLATE_NOOP("AppPreferences", "Active Patch or Forced Edge"), Qt::yellow},
    {QT_TRANSLATE_NOOP("AppPreferences", "Color Workspace Highlight"), Qt::yellow},
};

AppPreferences* thePreferences = nullptr;

} // namespace

AppPreferences* AppPreferences::instance()
{
    if (!thePreferences) {
        thePreferences = new AppPreferences;
        // Nothing else deletes the object, and without its destructor the options would not be
        // saved.
        qAddPostRoutine(destroyInstance);
    }
    return thePreferences;
}

void AppPreferences::destroyInstance()
{
    // Clears the pointer before deleting, so a second call deletes null and does nothing.
    delete std::exchange(thePreferences, nullptr);
}

AppPreferences::AppPreferences()
    : m_persistOptions(QSettings().value(PersistOptionsKey, false).toBool())
    , m_useTabletPressure(QSettings().value(UseTabletPressureKey, true).toBool())
{
    for (const auto& [name, defaultColour] : DefaultColours) {
        auto* colour = new ZoColor(defaultColour, name, tr(name), ZoColor::Persistence::Persisted);
        colour->setParent(this);
        m_colours.append(colour);
    }
}

AppPreferences::~AppPreferences()
{
    QSettings settings;
    settings.setValue(PersistOptionsKey, m_persistOptions);
    settings.setValue(UseTabletPressureKey, m_useTabletPressure);
}
