#pragma once

#include <QString>

/// The kind of file that the composition leaves as. A ".pdf" name is recognised but cannot be
/// written.
enum class ExportFileType { Jpeg = 0, Png = 1, Pdf = 2 };

/// The export dialog's filters, JPEG and PNG, with that for the current type first.
QString exportFileTypeFilters(ExportFileType current);
