/*
 * Translates between export types and the text of file dialogs and file names: one function builds
 * the filter list, the other reads a type back from a suffix.
 */
#include "document/ExportFileType.h"

#include <QCoreApplication>
#include <QFileInfo>

QString exportFileTypeFilters(ExportFileType current)
{
    const QString jpeg =
        QCoreApplication::translate("FileHandler", "JPEG image",
                                    "description appearing in File/SaveAs dialogue")
        + " (*.jpg)";
    const QString png = QCoreApplication::translate("FileHandler", "PNG image",
                                                    "description appearing in File/SaveAs dialogue")
        + " (*.png)";
    // For anything but JPEG, PDF included, PNG comes first.
    return current == ExportFileType::Jpeg ? jpeg + ";;" + png : png + ";;" + jpeg;
}

std::optional<ExportFileType> exportFileTypeOf(const QString& fileName)
{
    // Only the part after the last dot counts; "photo.jpeg" has no type here.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "jpg")
        return ExportFileType::Jpeg;
    if (suffix == "png")
        return ExportFileType::Png;
    if (suffix == "pdf")
        return ExportFileType::Pdf;
    return std::nullopt;
}
