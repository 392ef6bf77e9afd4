/*
 * Saves two results of the masking work as PNG files. The trimap goes out at once under a name
 * made from the picture's, while the cut-out waits for the person to choose one; both end in
 * savePng(). The trimap's outcome is reported either way, the cut-out's only when saving fails.
 */
#include "document/MaskingExports.h"

#include "document/FileDialogs.h"
#include "model/ZoModel.h"
#include "model/status/ZoStatusArray.h"
#include "picture/VdSourceImage.h"
#include "support/Desktop.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

namespace {

// Only the last ending is dropped: "/p/a.b.jpg" with "_trimap.png" gives "/p/a.b_trimap.png".
QString nameBeside(const QString& originalName, const QString& ending)
{
    const QFileInfo original(originalName);
    return original.path() + '/' + original.completeBaseName() + ending;
}

bool savePng(const QImage& picture, const QString& fileName)
{
    // QSaveFile replaces the target only in commit(), so a step that fails before it leaves an
    // earlier file as it was.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.flush()
        && file.commit();
}

QImage overChequerboard(const QImage& cutout)
{
    constexpr int Square = 40;
    QImage picture(cutout.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int y = 0; y < picture.height(); y += Square) {
        // x and y are multiples of 40: (0, 0) gives 0 and white, (40, 0) gives 1 and dark grey,
        // (40, 40) gives 2 and white again.
        for (int x = 0; x < picture.width(); x += Square)
            painter.fillRect(x, y, Square, Square, (x + y) / Square % 2 ? Qt::darkGray : Qt::white);
    }
    painter.drawImage(0, 0, cutout);
    return picture;
}

} // namespace

void MaskingExports::saveTrimapSlot()
{
    const ZoModel& model = *ZoModel::instance();
    if (!model.hasImage())
        return;

    const QString fileName = nameBeside(model.segSourceImage()->name(), "_trimap.png");
    const bool saved = savePng(model.statusArray().trimapImage(), fileName);
    // Both texts go in through one arg() call, so a "%2" inside the file name is not replaced.
    QMessageBox::information(
        mainWindow(), tr("Save Trimap"),
        tr("Save trimap to\n%1\n\n%2").arg(fileName, saved ? tr("OK") : tr("Failed")));
}

void MaskingExports::exportCutout(const QImage& cutout, const QString& originalName)
{
    const QString ending = tr("Cutout",
                              "String added to the original filename to construct the "
                              "default name of the output file");
    const QString fileName = FileDialogs::askNameToSaveAs(
        tr("Save cutout", "Caption for export cutout"), nameBeside(originalName, ending),
        tr("Cutouts (*.png)", "filename filter for export cutout"));
    if (!fileName.isEmpty() && !savePng(overChequerboard(cutout), fileName))
        showWarning(tr("Sorry - could not save file %1", "%1 is filename").arg(fileName));
}
