/*
 * Puts the question of saving to the person and turns the answer into leave to go on. Under a host
 * the cut-out alone is at stake; otherwise the composition counts as well. The saving itself is
 * passed in as a function, whose failure counts as a refusal, so a caller does not go on to lose
 * the work.
 */
#include "ui/SaveQuestions.h"

#include "compose/output/GliskObject.h"
#include "document/FileHandler.h"
#include "model/commands/KestrixThread.h"
#include "support/Desktop.h"
#include "support/RunMode.h"
#include "ui/CutoutHandOver.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>

namespace {

bool offerToSave(const QString& title, const QString& question, const std::function<bool()>& save)
{
    const auto answer = QMessageBox::warning(
        mainWindow(), title, question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Discard gives true without saving. Cancel gives false, as does closing the box with Escape,
    // which stands for Cancel.
    return answer == QMessageBox::Save ? save() : answer == QMessageBox::Discard;
}

} // namespace

SaveQuestions::SaveQuestions(CutoutHandOver& handOver)
    : m_handOver(handOver)
{}

bool SaveQuestions::maybeSave(const QString& title)
{
    if (isHosted())
        return maybeSaveCutout(title);
    if (!m_handOver.holdsWork() && !GliskObject::instance()->isModified())
        return true;

    // Run after the answer, so it looks at the work as it is then. A cut-out that cannot be
    // finished stops the export, which would otherwise lack it.
    const auto exportEverything = [this] {
        // A dead engine will never finish the cut-out, and must not take the composition with it.
        const bool finishFirst =
            m_handOver.holdsWork() && !KestrixThread::instance()->isEngineDead();
        return (!finishFirst || m_handOver.finish()) && FileHandler::instance()->fileSaveSlot();
    };
    return offerToSave(title, tr("You have made modifications.\nDo you want to save your changes?"),
                       exportEverything);
}

bool SaveQuestions::maybeSaveCutout(const QString& title)
{
    return !m_handOver.holdsWork()
        || offerToSave(title,
                       tr("You have modified your cut-out.\nDo you wish to save your changes?"),
                       [this] { return m_handOver.finish(); });
}
