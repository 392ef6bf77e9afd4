#pragma once

#include <QList>
#include <QObject>

class ZoColor;

/// The display colours, in the order of AppPreferences::colours().
enum class DisplayColour {
    KeepMask,
    DeleteMask,
    BlendMask,
    PatchProtection,
    PatchOrForcedEdge,
    ActivePatchOrForcedEdge,
    WorkspaceHighlight,
};

/// What the preferences dialog edits. Read from the settings on first use, and written back on
/// destruction.
class AppPreferences : public QObject {
    Q_OBJECT

public:
    static AppPreferences* instance();

    /// Happens by itself when the application object goes.
    static void destroyInstance();

    /// "Restore from Last Session": a new picture keeps the working resolution and the options.
    bool persistOptions() const { return m_persistOptions; }
    void setPersistOptions(bool persist) { m_persistOptions = persist; }

    bool useTabletPressure() const { return m_useTabletPressure; }
    void setUseTabletPressure(bool use) { m_useTabletPressure = use; }

    const QList<ZoColor*>& colours() const { return m_colours; }
    ZoColor* colour(DisplayColour which) const { return m_colours[static_cast<int>(which)]; }

private:
    AppPreferences();
    ~AppPreferences() override;

    bool m_persistOptions;
    bool m_useTabletPressure;
    QList<ZoColor*> m_colours;
};
