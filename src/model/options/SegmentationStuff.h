#pragma once

#include "model/options/EDOs.h"
#include "model/shapes/PolylineSet.h"

#include <QObject>
#include <QPointer>

class KestrixCommand;
class ZoRegion;

/// The edge-finding state of the whole picture or of one patch: its options, its engine sessions
/// and the edges that were found.
///
/// The sessions' records belong to the engine thread while a command runs, so views and tools ask
/// this object instead of reading them.
class SegmentationStuff : public QObject {
    Q_OBJECT

public:
    /// A patch's state starts with the options that are in effect for the whole picture.
    explicit SegmentationStuff(ZoRegion* region = nullptr);
    SegmentationStuff(const QVariant& saved, ZoRegion* region);

    /// Null for the whole picture's.
    ZoRegion* region() const { return m_region; }

    EDOs& options() { return m_options; }
    const EDOs& options() const { return m_options; }

    /// Whether edge finding is switched on.
    bool isChecked() const { return m_isChecked; }
    void setChecked(bool checked);

    /// Applies the shown options and queues an analysis in place of any that is pending.
    void findEdges();

    /// Calls findEdges() if an analysis is wanted and the last one was cancelled or failed and has
    /// left nothing usable.
    void resumeAbandonedAnalysis();
    void cancelPendingAnalysis();

    /// As of the last finished command.
    bool isAnalysed() const { return m_isAnalysed; }

    /// The latest analysis while it is queued or running, else null.
    KestrixCommand* pendingAnalysis() const;
    bool isAnalysedOrPending() const { return isAnalysed() || pendingAnalysis(); }

    /// In image coordinates. Empty while an analysis runs.
    const PolylineSet& edges() const { return m_edges; }

    QVariantMap toVariant() const;

    // For the commands, between two engine calls

    /// The image session, or a patch's sub-session for edits.
    KxSession* session() const { return m_session; }

    /// The image session again, or a patch's sub-session with an analysis of its own.
    KxSession* analysisSession() const { return m_analysisSession; }

    /// Both answer the handle that they replace, which the caller must have ended.
    KxSession* setSession(KxSession* session);
    KxSession* setAnalysisSession(KxSession* session);

    void refreshAnalysed();
    void rebuildEdges();
    void clearEdges();

signals:
    /// An analysis has been queued, or one has finished, been discarded or been refused.
    void pendingAnalysisChanged();

private:
    /// The whole picture's once it was asked for, a patch's while the patch finds edges and has
    /// its session.
    bool wantsAnalysis() const;

    ZoRegion* m_region;
    EDOs m_options;
    PolylineSet m_edges;
    KxSession* m_session = nullptr;
    KxSession* m_analysisSession = nullptr;
    bool m_isChecked = false;
    bool m_isAnalysed = false;
    bool m_analysisWasRequested = false;
    QPointer<KestrixCommand> m_pendingAnalysis;
};
