#pragma once

#include "model/commands/KestrixCommand.h"

/// A command that changes statuses. It runs only while the picture has a session and a status
/// image, and has the model take up the statuses afterwards, whatever its result.
class StatusEditCommand : public KestrixCommand {
    Q_OBJECT

public:
    bool prepare() override;
    void finished() override;

protected:
    using KestrixCommand::KestrixCommand;

    /// The image session and the status image, as prepare() found them.
    KxSession* session() const { return m_session; }
    KxImage* statusImage() const { return m_statusImage; }

    /// All of the image session, as an area for KxSelect().
    KxImageDescriptor wholePicture() const;

    /// Runs `edit` on the image session, or on a patch's sub-session with the statuses copied in
    /// first and, only if it answers true, back afterwards. The edit's result stands unless the
    /// copy back fails.
    template <typename Edit>
    void editIn(KxSession* target, Edit edit)
    {
        if (target == m_session) {
            edit();
            return;
        }
        if (!succeeds(KxCopyStatusToSubSession(target, m_statusImage)) || !edit())
            return;
        const KxResult edited = result();
        if (succeeds(KxCopyStatusFromSubSession(target, m_statusImage)))
            keepResult(edited);
    }

private:
    KxSession* m_session = nullptr;
    KxImage* m_statusImage = nullptr;
};
