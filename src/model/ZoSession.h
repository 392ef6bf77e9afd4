#pragma once

#include "model/options/EdgeFindingParams.h"

#include <QObject>

class ZoModel;

/// The life of the engine's library, status image and session for the model's picture.
///
/// A session is requested only once the queue has drained. So a command that finds the session not
/// live was made for one that has been torn down since, and must leave the model alone.
class ZoSession : public QObject {
    Q_OBJECT

public:
    enum SettingsPreservation {
        /// A project has been restored, and its settings stay.
        KeepSettings = 0,
        /// The automatic resolution and the engine's defaults apply, unless options persist.
        FreshSettings = 1,
    };

    enum class State {
        Closed,
        Draining,  ///< Waiting, with the window busy, for earlier commands to finish.
        Requested, ///< The commands that begin it are queued.
        Begun,
        Failed, ///< The engine could not begin it, and the person has been told.
    };

    explicit ZoSession(ZoModel& model);
    ~ZoSession() override;

    State state() const { return m_state; }
    bool isLive() const { return m_state == State::Requested || m_state == State::Begun; }

    /// Changes with every teardown.
    int serial() const { return m_serial; }

    /// Begins a session on the model's picture, with a library first if there is none.
    void openSession(SettingsPreservation preservation);

    /// Cancels what can be cancelled, and queues the end of every session and the status image.
    void tearDown();

    /// Queues the end of the library.
    void finishLibrary();

    // For the commands

    KxLibrary* engineLibrary() const { return m_library; }
    void setEngineLibrary(KxLibrary* library) { m_library = library; }
    void sessionBegun(const EdgeFindingParams& defaults, SettingsPreservation preservation);
    void sessionFailed();

signals:
    /// The queue has drained and the commands that begin the session are in it.
    void requested();

private:
    void stopDraining();
    void request();

    ZoModel& m_model;
    State m_state = State::Closed;
    int m_serial = 0;
    SettingsPreservation m_preservation = FreshSettings;
    QMetaObject::Connection m_drained;
    bool m_libraryWanted = false; ///< Its creation has been queued, and its end has not.
    KxLibrary* m_library = nullptr;
};
