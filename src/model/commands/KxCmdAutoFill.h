#pragma once

#include "model/commands/StatusEditCommand.h"

#include <QPointer>

#include <optional>

class ZoRegion;

/// Gives the undecided pixels of the picture, or of a patch, the opposite of the marks around them.
class KxCmdAutoFill : public StatusEditCommand {
    Q_OBJECT

public:
    /// The engine is told the class of the marks, not that of the fill.
    enum class Mode : std::uint8_t {
        FromFirstMark = 0,
        WithDelete = KxStatusKeep,
        WithKeep = KxStatusDelete,
    };

    /// Without a patch, `rect` can narrow the fill to some working pixels.
    KxCmdAutoFill(ZoModel* model, ZoRegion* region, Mode mode, std::optional<KxRect> rect = {});

    QString details() const override { return handleText(m_target); }
    bool prepare() override;
    void execute() override;

private:
    QPointer<ZoRegion> m_region;
    bool m_regional;
    Mode m_mode;
    std::optional<KxRect> m_rect;
    float m_bandWidth;
    KxSession* m_target = nullptr;
};
