/*
 * Writes a session as a short header followed by one variant, and reads it back, checking magic
 * number and version before anything that depends on them.
 */
#include "document/ProjectFile.h"

#include "document/VariantStream.h"

#include <QDataStream>
#include <QFileDevice>

namespace {

constexpr quint32 MagicNumber = 0x08E11602;
constexpr quint32 OldestVersion = 8;
constexpr quint32 CurrentVersion = 11;
// The file does not record this, yet it decides how Qt's types are laid out, so writing and
// reading must share it.
constexpr auto StreamVersion = QDataStream::Qt_4_4;

} // namespace

bool writeProject(QIODevice& file, const Project& project)
{
    QDataStream stream(&file);
    stream.setVersion(StreamVersion);
    stream << MagicNumber << CurrentVersion << project.checksum;
    writeVariant(stream, project.model);

    // A file device buffers, so a full disk may show only on flushing.
    auto* buffered = qobject_cast<QFileDevice*>(&file);
    return stream.status() == QDataStream::Ok && (!buffered || buffered->flush());
}

std::variant<Project, WrongFormat, UnsupportedVersion> readProject(QIODevice& file)
{
    QDataStream stream(&file);
    stream.setVersion(StreamVersion);

    quint32 magic = 0;
    quint32 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok || magic != MagicNumber)
        return WrongFormat{};
    // Versions 8 to 11 are read alike; 12 is refused before its content is touched.
    if (version < OldestVersion || version > CurrentVersion)
        return UnsupportedVersion{version};

    quint16 checksum = 0;
    stream >> checksum;
    const QVariant model = readVariant(stream);
    if (stream.status() != QDataStream::Ok || model.typeId() != QMetaType::QVariantMap)
        return WrongFormat{};
    return Project{checksum, model.toMap()};
}
