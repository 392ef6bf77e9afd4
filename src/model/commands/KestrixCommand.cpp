/*
 * Captures the model's source images when a command is made, and records engine results so that a
 * fault met in execute() can be thrown later from finished().
 */
#include "model/commands/KestrixCommand.h"

#include "model/ZoModel.h"
#include "model/options/SegmentationStuff.h"

KestrixCommand::KestrixCommand(ZoModel* model, QString label, Traits traits)
    : m_model(model)
    , m_label(std::move(label))
    , m_traits(traits)
    , m_segSourceImage(model->segSourceImage())
    , m_blendSourceImage(model->blendSourceImage())
{}

bool KestrixCommand::succeeds(KxResult result)
{
    m_result = result;
    return result == KxOk;
}

// Other failures pass without a throw. KestrixThread::finish() catches the error and marks the
// engine dead.
void KestrixCommand::raiseIfFaulted() const
{
    if (m_result == KxErrLibraryFault)
        throw Error{m_result, QStringLiteral("Library Fault")};
}

KxSession* KestrixCommand::imageSession() const
{
    return m_model->imageSegmentationStuff()->session();
}

QString KestrixCommand::handleText(const void* handle)
{
    return QStringLiteral("0x%1").arg(quintptr(handle), 0, 16);
}
