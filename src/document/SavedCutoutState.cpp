/*
 * Keeps a masking session in a temporary file, which FileHandler fills and reads. Files come from
 * newFile(), which hands one over only once it is filled and otherwise warns. A QTemporaryFile
 * removes its file when destroyed, so replacing m_file also clears away the previous one.
 */
#include "document/SavedCutoutState.h"

#include "document/FileHandler.h"
#include "support/Desktop.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

bool copyContent(QFile& from, QFile& to)
{
    constexpr qint64 BlockSize = 1 << 20;
    // The position is wherever the last save or load left it.
    if (!from.seek(0))
        return false;
    while (!from.atEnd()) {
        const QByteArray block = from.read(BlockSize);
        // An empty block before the end means a read error; going on would loop without end.
        if (block.isEmpty() || to.write(block) != block.size())
            return false;
    }
    return to.flush();
}

/// A new file that `fill` has filled completely, or else null and a warning.
template <typename Fill>
std::unique_ptr<QTemporaryFile> newFile(Fill fill)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (file->open() && fill(*file))
        return file;

    showWarning(SavedCutoutState::tr("Sorry - could not store the cut-out's work in %1\n\n%2")
                    .arg(QDir::tempPath(), file->errorString()));
    return nullptr;
}

} // namespace

// Defined here because the header only declares QTemporaryFile, and the unique_ptr needs the whole
// type to delete it.
SavedCutoutState::SavedCutoutState() = default;
SavedCutoutState::~SavedCutoutState() = default;

std::unique_ptr<SavedCutoutState> SavedCutoutState::clone() const
{
    auto copy = std::make_unique<SavedCutoutState>();
    copy->m_cropOrigin = m_cropOrigin;
    // A state that has no file yet gives a copy with an empty one.
    copy->m_file = newFile([this](QFile& file) { return !m_file || copyContent(*m_file, file); });
    return copy->m_file ? std::move(copy) : nullptr;
}

bool SavedCutoutState::save()
{
    auto saved = newFile([](QFile& file) { return FileHandler::instance()->saveProject(file); });
    if (!saved)
        return false;
    m_file = std::move(saved);
    return true;
}

bool SavedCutoutState::load()
{
    // A state that was never saved is an empty file, and is refused like one.
    if (!m_file)
        m_file = newFile([](QFile&) { return true; });
    return m_file && m_file->seek(0) && FileHandler::instance()->loadProject(*m_file);
}

QString SavedCutoutState::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}
