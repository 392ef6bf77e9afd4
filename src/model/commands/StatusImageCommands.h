// The commands that create, fill and delete the engine's status image. None can be cancelled.
#pragma once

#include "model/commands/StatusEditCommand.h"

#include <QImage>

class KxCmdNewStatusImage : public KestrixCommand {
    Q_OBJECT

public:
    explicit KxCmdNewStatusImage(ZoModel* model);

    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    KxLibrary* m_library = nullptr;
    KxImage m_picture{};
    KxImage* m_statusImage = nullptr;
};

class KxCmdDeleteStatusImage : public KestrixCommand {
    Q_OBJECT

public:
    /// Takes the status image away from the model at once.
    explicit KxCmdDeleteStatusImage(ZoModel* model);

    void execute() override;
    void finished() override;

private:
    KxImage* m_statusImage;
};

/// Writes an indexed picture of statuses, placed by its offset.
class KxCmdSetStatus : public StatusEditCommand {
    Q_OBJECT

public:
    KxCmdSetStatus(ZoModel* model, QImage statusPicture);

    void execute() override;

private:
    QImage m_picture;
    KxImageDescriptor m_descriptor;
};
