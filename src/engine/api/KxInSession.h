#pragma once

#include "engine/analysis/Outline.h"
#include "engine/api/ClientPicture.h"
#include "engine/api/KxInImage.h"
#include "engine/api/KxSigned.h"
#include "engine/api/Variables.h"
#include "engine/classification/EvClassification.h"

#include <kestrix/kestrix.h>

#include <map>
#include <memory>
#include <vector>

/// The object behind a session handle. It keeps the record that the caller reads true to the
/// classification that does the work.
class KxInSession : public KxSession {
public:
    using List = std::vector<std::unique_ptr<KxInSession>>;

    /// Null options stand for the defaults.
    KxInSession(KxLibrary& library, const Plane<Colour8>& source, const KxAnalysisOptions* options);
    KxInSession(KxInSession& parent, const kestrix::RegionMask& region, bool ownAnalysis,
                const KxAnalysisOptions* options);

    KxLibrary& library() const { return m_library; }
    KxInSession* parent() const { return m_parent; }
    List& subSessions() { return m_subSessions; }
    const IndexRect& area() const { return m_classification.source.rect(); }

    /// Empty unless this is a sub-session with a mask.
    const BytePlane& regionMask() const { return m_regionMask; }

    classification::EvClassification& classification() { return m_classification; }
    kestrix::Variables& variableTable() { return m_variableTable; }

    /// Whether the analysis that this session uses, its own or an ancestor's, is complete.
    bool hasSegmentation() const;

    /// The statuses that this session edits: its area of the image, or in a sub-session with a mask
    /// a private copy of that, made on first use, in which the outside of the mask is excluded.
    BytePlane sessionStatusImage(const KxInImage& image);

    /// The same, for a call that works on them. A sub-session notes it on the standard error.
    BytePlane statusView(const KxInImage& image);

    /// This session's area of some statuses. With a mask it is a copy, excluded outside the mask.
    BytePlane insideRegion(const BytePlane& statuses) const;

    void setTolerance(const KxAnalysisOptions& options);

    /// Moves the classification's changed area into `changed`.
    void publishChanged();

    void publishOutlines(const std::vector<classification::Outline>& outlines);

private:
    void setUpVariables(const KxAnalysisOptions* options);
    void publishOptions(const KxAnalysisOptions& options);

    struct RegionImage {
        BytePlane image; ///< Held so that its address, the key, is never another image's.
        BytePlane statuses;
    };

    KxLibrary& m_library;
    KxInSession* m_parent = nullptr;
    BytePlane m_regionMask;
    classification::EvClassification m_classification;
    kestrix::Variables m_variableTable;
    std::map<const std::uint8_t*, RegionImage> m_statusViews;
    std::vector<float> m_outlinePoints;
    std::vector<KxPolyline> m_outlines;
    KxSigned<KxSession> m_signature{this};
    List m_subSessions; ///< Last, so that they end before anything that they point at.
};
