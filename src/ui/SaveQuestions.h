#pragma once

#include <QCoreApplication>

class CutoutHandOver;

/// Asks before work is lost, and saves it if that is the answer. Each call is true when the caller
/// may go on: there was nothing to lose, or it has been saved or given up.
class SaveQuestions {
    Q_DECLARE_TR_FUNCTIONS(SaveQuestions)

public:
    explicit SaveQuestions(CutoutHandOver& handOver);

    /// For the composition and the cut-out in progress. Saving exports the two together.
    bool maybeSave(const QString& title);

    /// For the cut-out in progress. Saving finishes it.
    bool maybeSaveCutout(const QString& title);

private:
    CutoutHandOver& m_handOver;
};
