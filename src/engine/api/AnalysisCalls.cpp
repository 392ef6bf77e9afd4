/*
 * Stores the analysis settings of a session and runs the analysis, repeating only the stages that
 * changed settings affect. The variable table carries the changes from one call to the other: they
 * are committed after a run, and reverted first if it was cancelled or ran out of memory.
 */
#include "engine/analysis/AnalyseImage.h"
#include "engine/analysis/BoundaryPolylines.h"
#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"

#include <utility>

using namespace kestrix;

namespace {

/// Computes again whatever the changed variables touch, and always the outlines.
void analyse(KxInSession& session, SubProgress progress, bool wasAnalysed)
{
    auto& state = session.classification();
    const Variables& variables = session.variableTable();

    SubProgress pipeline = progress.child(0.9F);
    const bool featuresAreStale = !wasAnalysed || variables.changeFeatures();
    if (featuresAreStale)
        state.featureImage = {};
    // New features need a new segmentation as well, so either reason leads here.
    if (featuresAreStale || variables.changeSegmentation()) {
        variables.applyTo(state);
        classification::analyseImage(state, session.regionMask(), pipeline.child(0.8F));
    }
    pipeline.report(1);

    // Applied even when the segmentation was skipped, so a change to the outlines alone costs no
    // new analysis.
    variables.applyOutlineSettingsTo(state);
    session.publishOutlines(classification::boundaryPolylines(state, progress.child(1)));
    session.analysed = 1;
}

} // namespace

KxResult KxSetTolerance(KxSession* session, float tolerance, int edgeWidth, int options)
{
    // Splits `options` into its two low bytes: 0x0302 gives 2 and then 3.
    const KxAnalysisOptions settings{tolerance, edgeWidth, static_cast<std::uint8_t>(options),
                                     static_cast<std::uint8_t>(options >> 8)};
    return withSession(session, [&](KxInSession& target) {
        if (!Variables::accepts(settings))
            return KxErrBadArgument;
        target.setTolerance(settings);
        return KxOk;
    });
}

KxResult KxAnalyseImage(KxSession* session, KxProgressCallback callback, int user)
{
    return withSession(session, [&](KxInSession& target) {
        if (!target.classification().ownAnalysis)
            return KxErrNoSegmentation;

        target.publishOutlines({});
        // Stays 0 unless `analyse()` gets to its end, so after an interrupted run the next call
        // computes everything again.
        const bool wasAnalysed = std::exchange(target.analysed, 0) != 0;

        KxInProgress progress(callback, user, "Analyse Image");
        const KxResult result = attempt([&] {
            analyse(target, SubProgress::begin(progress), wasAnalysed);
            return KxOk;
        });
        try {
            if (result != KxOk)
                target.variableTable().revert();
        } catch (const std::bad_alloc&) {
            // Set by hand, because catching the exception here keeps it from `withLibrary()`,
            // which would otherwise do so.
            target.library().faulted = true;
            return KxErrUndoNoMemory;
        }

        target.variableTable().commit();
        target.publishChanged();
        return result;
    });
}
