/*
 * Runs the dialogs for opening and saving, and makes sure that a name to save under ends in a
 * suffix. Replacing an existing file is agreed to either in the save dialog or, where a suffix was
 * added afterwards, in confirmReplacing().
 */
#include "document/FileDialogs.h"

#include "document/FileHistory.h"
#include "support/Desktop.h"

#include <QFileDialog>
#include <QImageReader>
#include <QMainWindow>
#include <QMessageBox>

namespace {

/// ".png" of "PNG image (*.png)".
QString extensionOf(const QString& filter)
{
    return filter.mid(filter.lastIndexOf('.')).chopped(1);
}

} // namespace

QString FileDialogs::askPictureToOpen(QWidget* parent)
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append("*." + QString::fromLatin1(format));
    const QString pictures =
        tr("Images (%1)", "A description of the type of file we can load").arg(patterns.join(' '));
    return QFileDialog::getOpenFileName(parent, tr("Open"), FileHistory::lastImageDir(),
                                        pictures + tr(";;All files (*)"));
}

QString FileDialogs::askNameToSaveAs(const QString& caption, const QString& startPath,
                                     const QString& filters)
{
    while (true) {
        QString filter = filters.section(";;", 0, 0);
        QString name =
            QFileDialog::getSaveFileName(mainWindow(), caption, startPath, filters, &filter);
        // Any suffix will do, so "holiday.v2" is returned as it is.
        if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
            return name;

        // The dialog has only asked about replacing the name as it was typed.
        name += extensionOf(filter.isEmpty() ? filters.section(";;", 0, 0) : filter);
        // With the PNG filter "holiday" has become "holiday.png", which may exist even if
        // "holiday" does not. Refusing to replace it brings the save dialog back.
        if (!QFileInfo::exists(name) || confirmReplacing(caption, name))
            return name;
    }
}

bool FileDialogs::confirmReplacing(const QString& caption, const QString& fileName)
{
    QMessageBox box(
        QMessageBox::Warning, caption,
        tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fileName).fileName()),
        QMessageBox::Yes | QMessageBox::No, mainWindow());
    // A file name that looks like markup would otherwise be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
