#pragma once

#include <QString>

#include <optional>

/// The kind of file that the composition leaves as. A ".pdf" name is recognised but cannot be
/// written.
enum class ExportFileType { Jpeg = 0, Png = 1, Pdf = 2 };

/// The export dialog's filters, JPEG and PNG, with that for the current type first.
QString exportFileTypeFilters(ExportFileType current);

/// The type that the name's suffix stands for, in any letter case.
std::optional<ExportFileType> exportFileTypeOf(const QString& fileName);
