#pragma once

#include "model/commands/StatusEditCommand.h"

#include <QImage>
#include <QPointer>

#include <optional>

class ForcedEdge;
class PixelState;
class SegmentationStuff;
class ZoBrushing;
class ZoRegion;

/// Gives a status or a flag to the pixels under a stroke, a forced edge, a patch or the whole
/// picture. The arguments are those of KxSelect().
class KxCmdSelect : public StatusEditCommand {
    Q_OBJECT

public:
    /// Whether a keep or delete stroke gets a blend band where it meets the other class.
    enum class AutoComplex { On, Off };

    /// In a patch, or with null in the whole picture.
    KxCmdSelect(ZoModel* model, ZoRegion* region, int fromMask, KxPixelStatus toStatus,
                KxFlood flood = KxFloodNone);

    /// Under a stroke, within the active patch if there is one. The stroke stays on the canvas
    /// until the command goes.
    KxCmdSelect(ZoModel* model, std::unique_ptr<ZoBrushing> stroke, int fromMask,
                KxPixelStatus toStatus, KxFlood flood, AutoComplex autoComplex = AutoComplex::On);

    /// Flags the pixels under a forced edge.
    KxCmdSelect(ZoModel* model, ForcedEdge* edge);

    ~KxCmdSelect() override;

    QString details() const override { return handleText(m_target); }
    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    enum class Form { WholePicture, Patch, Stroke, Edge };

    KxCmdSelect(ZoModel* model, const QString& label, Form form, int fromMask,
                KxPixelStatus toStatus, KxFlood flood);

    KxSession* chooseSession() const;
    std::optional<KxImageDescriptor> chooseArea();
    bool startsUndoStep() const;
    void blendBorder();
    static bool isRolledBack(KxResult result);

    Form m_form;
    std::uint8_t m_fromMask;
    KxPixelStatus m_toStatus;
    KxFlood m_flood;
    AutoComplex m_autoComplex = AutoComplex::Off;
    float m_bandWidth = 0;

    std::unique_ptr<ZoBrushing> m_stroke;
    QPointer<ForcedEdge> m_edge;
    QPointer<SegmentationStuff> m_smeg;
    QImage m_picture;
    std::shared_ptr<const PixelState> m_patchMask;

    KxImageDescriptor m_area{};
    KxSession* m_target = nullptr;
    bool m_blendsBorder = false;
    /// A flooding stroke found no session with the edges that it follows.
    bool m_lacksEdges = false;
    /// Written on the engine thread: the select itself has succeeded.
    bool m_selected = false;
};
