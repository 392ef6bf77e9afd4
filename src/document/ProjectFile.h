// A masking session as bytes: a magic number, a version, the checksum of the picture and the
// model's map, in a big-endian data stream of version 10.
#pragma once

#include <QVariantMap>

#include <variant>

class QIODevice;

struct Project {
    quint16 checksum = 0; ///< VdSourceImage::checksum() of the picture being cut out.
    QVariantMap model;    ///< What ZoModel::save() gives.
};

struct WrongFormat {};

struct UnsupportedVersion {
    quint32 version;
};

/// False when the device failed.
[[nodiscard]] bool writeProject(QIODevice& file, const Project& project);

/// Any bytes are safe to pass. Whether the map describes a usable session is for the model to say.
std::variant<Project, WrongFormat, UnsupportedVersion> readProject(QIODevice& file);
