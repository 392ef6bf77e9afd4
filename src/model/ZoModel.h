#pragma once

#include "model/Repaint.h"
#include "model/ZoSession.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <kestrix/kestrix.h>

#include <memory>

class ArrowTargets;
class AutoCut;
class BlendingStuff;
class ModelEdits;
class ModelFrontEnd;
class PatchActions;
class QCursor;
class SegmentationStuff;
class VdSourceImage;
class ZoBrushing;
class ZoRegion;
class ZoStatusArray;
class ZoTool;

/// The masking work on one picture: the picture, the cut-out made from it, and the signals through
/// which views and tools follow both. GUI thread only.
///
/// The model only queues engine work, on the KestrixThread that the window creates, and hears of
/// the results as each command finishes. A picture may be opened, closed or changed in resolution
/// at any moment. The separable jobs have homes of their own: session(), statusArray(), edits(),
/// targets(), patchActions() and autoCut().
class ZoModel : public QObject {
    Q_OBJECT

public:
    /// Why the active patch changed.
    enum class Permanence {
        SuspendedForStroke = 0,
        Lasting = 1,
        RestoredAfterStroke = 2,
    };

    /// Creates the model on first use.
    static ZoModel* instance();

    /// Null before instance() and after destroyInstance(), for code that runs during teardown.
    static ZoModel* existingInstance();

    /// Closes the picture without a signal. Happens by itself when the application object goes.
    static void destroyInstance();

    /// The window sets itself here, and null before it goes. Without one the model answers every
    /// question with No and keeps the brush size itself.
    void setFrontEnd(ModelFrontEnd* frontEnd);
    ModelFrontEnd& frontEnd() const;

    // Opening and closing

    /// Adopts a picture and starts a session on it; tellImageChanged() follows once the queue has
    /// drained. Without `blend` the cut-out goes into a copy. False for an invalid picture.
    ///
    /// A picture that is still held, as a host's is after closeImage(), is opened again instead.
    bool setImages(ZoSession::SettingsPreservation preservation, std::shared_ptr<VdSourceImage> seg,
                   std::shared_ptr<VdSourceImage> blend = {});

    /// Ends the session and, unless it is a host's, lets the picture go. Always true.
    bool closeImage();

    /// Starts again with another divisor (1, 2, 4 or 8), after asking if marks would be lost.
    void changeResolution(int divisor);

    /// Puts the uncut picture back as the cut-out. ModelEdits::revert() resets the marks as well.
    void revertImage();

    // Saving and restoring

    /// The project map; empty without a picture. Blocks until the queue has run out, which
    /// waitUntilCutoutCurrent() does more gracefully.
    QVariantMap save() const;

    /// Whether load() would accept the map. Changes nothing.
    bool canLoad(const QVariantMap& project) const;

    /// Closes the picture and restores a saved one. False, with nothing changed, unless canLoad().
    bool load(const QVariantMap& project);

    // Pictures

    bool hasImage() const { return m_segSourceImage != nullptr; }

    /// The picture being cut out, which nothing writes to. Null while there is none.
    const std::shared_ptr<VdSourceImage>& segSourceImage() const { return m_segSourceImage; }

    /// Receives the cut-out from the engine thread: read its pixels only while the queue is idle.
    const std::shared_ptr<VdSourceImage>& blendSourceImage() const { return m_blendSourceImage; }

    /// The two pictures' full-resolution pixels, on the same terms. Null while there is none.
    QImage segImage() const;
    QImage blendImage() const;

    /// What the canvas paints: a premultiplied copy of the latest complete cut-out, safe at any
    /// time. Null except between tellImageChanged() with a picture and with none.
    const QImage& displayedCutout() const { return m_displayedCutout; }

    QRect imageRect() const;
    int resolutionDivisor() const { return m_divisor; }
    QSize workingSize() const;

    /// The statuses as of the last finished command. Null while there are none.
    const QImage* statusImage() const;

    bool hasDeleteOrBlendMarks() const;

    /// Whether the picture is, or is about to be, analysed and has keep or delete marks.
    bool cutoutPossible() const;

    /// Lets the queue run until the cut-out shows every edit made so far, making it anew if it was
    /// cancelled. Meanwhile the window repaints but takes no input. False when there is no picture
    /// or the cut-out could not be made; after true, blendSourceImage() may be read.
    bool waitUntilCutoutCurrent();

    // Parts

    ZoSession& session() { return m_session; }
    ZoStatusArray& statusArray() const { return *m_statusArray; }
    ModelEdits& edits() const { return *m_edits; }
    ArrowTargets& targets() const { return *m_targets; }
    PatchActions& patchActions() const { return *m_patchActions; }
    AutoCut& autoCut() const { return *m_autoCut; }

    /// Never null, but replaced by load().
    SegmentationStuff* imageSegmentationStuff() const { return m_imageSegmentationStuff.get(); }
    BlendingStuff* imageBlendingStuff() const { return m_imageBlendingStuff.get(); }

    /// The active patch's, or else the whole picture's.
    SegmentationStuff* currentSegmentationStuff() const;
    BlendingStuff* currentBlendingStuff() const;

    /// The strokes that are being painted or wait for the engine. They list themselves.
    const QList<ZoBrushing*>& brushings() const { return m_brushings; }
    void addBrushing(ZoBrushing* stroke) { m_brushings.append(stroke); }
    void removeBrushing(ZoBrushing* stroke) { m_brushings.removeOne(stroke); }

    // For the commands, between two engine calls

    /// Null members without a picture.
    KxImage workingImageDescriptor() const;
    KxImage sourceImageDescriptor() const;
    KxImage blendImageDescriptor() const;

    KxImage* engineStatusImage() const;
    void setEngineStatusImage(KxImage* image);

    /// Takes up the statuses that the engine has changed.
    void refreshStatus();

    /// Takes up the cut-out that the engine has written.
    void signalDirtyOutputImageSlot();

public slots:
    /// Has the whole picture repainted.
    void signalDirtyImageSlot();
    void signalDirtyImage(PatchPreviewWanted preview);
    void signalHighlightDirty();
    void dirtyRectSlot(const ImageRectF& rect);

signals:
    /// The picture now shown, or null. Comes again for the same picture at a new resolution.
    void tellImageChanged(const VdSourceImage* image);
    void statusImageChanged(const QImage* statuses);
    void rectDirty(const ImageRectF& rect, DirtyHint hint,
                   PatchPreviewWanted preview = PatchPreviewWanted::No);
    void activeRegionChanged(ZoRegion* region, ZoModel::Permanence permanence);
    void resolutionChanged(int oldDivisor, int newDivisor);

    /// An edge-finding state was switched, or its analysis was queued or has succeeded.
    void smegChanged();

    /// Comes while the queue is still busy; KestrixThread::stateChanged() follows.
    void kxUndoStackChanged(int undoCount, int redoCount);
    void sessionHasBegun();
    void protectionChanged(ZoRegion* region);
    void imageAnalysisHasBegun();
    void patchPreviewAvailable(const ZoRegion* region);

    /// Carries displayedCutout().
    void cutoutChanged(const QImage& cutout);

    // Emitted on the model by the tools, the panels and the window, for each other.
    void toolChanged(const ZoTool* tool);
    void cursorChanged(const QCursor* cursor);
    void ownSmegStatusChanged(ZoRegion* region);
    void imageBlendRatioChanged(float ratio);
    void brushSizeSliderMoved();
    void hintOpacityChanged();
    void showOriginal();
    void changeBackgroundColour();

private:
    ZoModel();
    ~ZoModel() override;

    bool adoptImages(std::shared_ptr<VdSourceImage> seg, std::shared_ptr<VdSourceImage> blend);
    void setDivisor(int divisor);
    bool mayLoseMarks() const;
    void showOpenedImage();
    void copyCutoutForDisplay();

    std::unique_ptr<ModelFrontEnd> m_absentFrontEnd;
    ModelFrontEnd* m_frontEnd = nullptr;

    std::shared_ptr<VdSourceImage> m_segSourceImage;
    std::shared_ptr<VdSourceImage> m_blendSourceImage;
    QImage m_displayedCutout;
    int m_divisor = 1;
    QList<ZoBrushing*> m_brushings;

    ZoSession m_session;
    std::unique_ptr<SegmentationStuff> m_imageSegmentationStuff;
    std::unique_ptr<BlendingStuff> m_imageBlendingStuff;
    std::unique_ptr<ZoStatusArray> m_statusArray;
    std::unique_ptr<ArrowTargets> m_targets;
    std::unique_ptr<ModelEdits> m_edits;
    std::unique_ptr<PatchActions> m_patchActions;
    std::unique_ptr<AutoCut> m_autoCut;
};
