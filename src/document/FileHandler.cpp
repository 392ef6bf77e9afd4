/*
 * Carries out the steps behind the File menu: it asks about work at risk, gets a picture, hands it
 * to the model, and later exports the composition through the front end. Files go through
 * openFile(), other pictures through loadImage(), and both end in openImages(), the one place that
 * swaps the model's picture. Each opened file is noted in m_originalFiles, which the export steps
 * consult so as not to overwrite a photo. Questions come before anything is closed or committed.
 * Projects take a separate path, straight between a device and the model.
 */
#include "document/FileHandler.h"

#include "document/DocumentFrontEnd.h"
#include "document/FileDialogs.h"
#include "document/ProjectFile.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "picture/NamedImage.h"
#include "picture/VdSourceImage.h"
#include "support/Desktop.h"
#include "support/RunMode.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int NameShownForMilliseconds = 2000;
constexpr int GrabDelayInMilliseconds = 2000;

// Set by the constructor and cleared by the destructor, so there may be just one handler at a
// time.
FileHandler* theFileHandler = nullptr;

ZoModel& model()
{
    return *ZoModel::instance();
}

int changeCounter()
{
    return KestrixThread::instance()->changeCounter();
}

/// A step that loses something, and so needs more than a press of Return.
struct Confirmation {
    QMessageBox::Icon icon;
    QString title;
    QString question;
    QMessageBox::StandardButton proceed;
    QString proceedLabel;
};

bool confirm(const Confirmation& step)
{
    QMessageBox box(step.icon, step.title, step.question, step.proceed | QMessageBox::Cancel,
                    mainWindow());
    // Only the label changes; exec() still returns the standard button, which the comparison below
    // relies on.
    box.button(step.proceed)->setText(step.proceedLabel);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == step.proceed;
}

} // namespace

FileHandler::FileHandler(DocumentFrontEnd& frontEnd)
    : m_frontEnd(frontEnd)
{
    theFileHandler = this;
}

FileHandler::~FileHandler()
{
    theFileHandler = nullptr;
}

FileHandler* FileHandler::instance()
{
    return theFileHandler;
}

// Opening

bool FileHandler::openImages(std::shared_ptr<VdSourceImage> picture,
                             std::shared_ptr<VdSourceImage> blendPicture)
{
    showStatusMessage(picture->name(), NameShownForMilliseconds);
    // From here the old picture is gone, even if the model then refuses the new one. That is why
    // openFile() and loadImage() check the picture's validity before they call this.
    model().closeImage();
    bringWindowToFront(mainWindow());
    if (!model().setImages(ZoSession::FreshSettings, std::move(picture), std::move(blendPicture)))
        return false;

    emit pictureOpened();
    m_frontEnd.ensureCutoutViewTab();
    return true;
}

bool FileHandler::openFile(std::shared_ptr<VdSourceImage> picture)
{
    // Taken now, because the picture is moved away in the next statement.
    const QString fileName = picture->name();
    if (!picture->isValid() || !openImages(std::move(picture), nullptr))
        return false;

    // The canonical path has symbolic links resolved, so an export through a link to the photo is
    // recognised too.
    m_originalFiles.insert(QFileInfo(fileName).canonicalFilePath());
    FileHistory::rememberFolderOf(fileName);
    if (m_history.addToRecentList(fileName))
        emit recentFilesChanged(m_history.recentFiles());
    return true;
}

bool FileHandler::loadImage(const QString& fileName)
{
    return !isHosted() && openFile(std::make_shared<VdSourceImage>(fileName));
}

bool FileHandler::loadImage(const NamedImage& picture, LoseWorkCheck check)
{
    if (isHosted() || (check == LoseWorkCheck::Ask && !m_frontEnd.maybeSave(tr("Unsaved changes"))))
        return false;

    auto source = std::make_shared<VdSourceImage>(picture);
    if (!source->isValid())
        return false;
    // A picture without an existing local file adds an empty path here, which refuseOriginalFile()
    // passes over.
    m_originalFiles.insert(QFileInfo(localPathOf(picture.url())).canonicalFilePath());
    return openImages(std::move(source), nullptr);
}

QString FileHandler::askImageFilename(QWidget* parent)
{
    const QString fileName = FileDialogs::askPictureToOpen(parent);
    if (!fileName.isEmpty())
        FileHistory::rememberFolderOf(fileName);
    return fileName;
}

void FileHandler::fileOpenSlot()
{
    if (!isHosted() && m_frontEnd.maybeSave(tr("Unsaved changes")))
        loadImage(FileDialogs::askPictureToOpen(mainWindow()));
}

void FileHandler::loadFile(const QString& fileName)
{
    if (!isHosted() && m_frontEnd.maybeSaveCutout(tr("Closing cut-out")))
        loadImage(fileName);
}

void FileHandler::screenGrabSlot()
{
    if (isHosted() || !mainWindow() || !m_frontEnd.maybeSave(tr("Unsaved changes")))
        return;
    mainWindow()->hide();
    // The delay lets the window disappear from the screen before the grab. With this handler as
    // its context, the timer does nothing once the handler is destroyed.
    QTimer::singleShot(GrabDelayInMilliseconds, this, [this] {
        grabbedPixmapSlot(QGuiApplication::primaryScreen()->grabWindow());
    });
}

void FileHandler::grabbedPixmapSlot(const QPixmap& pixmap)
{
    if (mainWindow())
        mainWindow()->show();
    // The question about unsaved work was put in screenGrabSlot(), before the window was hidden.
    // Anyone else who calls this slot has to ask first.
    loadImage(NamedImage(pixmap.toImage()), LoseWorkCheck::Skip);
}

// Going on to another cut-out

void FileHandler::cutoutNewSlot()
{
    if (mayStartNewCutout())
        replaceCutoutWith(FileDialogs::askPictureToOpen(mainWindow()));
}

void FileHandler::cutoutRecentSlot(const QString& fileName)
{
    if (mayStartNewCutout())
        replaceCutoutWith(fileName);
}

bool FileHandler::mayStartNewCutout()
{
    if (isHosted())
        return false;
    // Comes before the question, so that nobody agrees to a new cut-out for which there is no
    // slot.
    if (!m_frontEnd.canAddCutout()) {
        QMessageBox::information(mainWindow(), tr("New Cutout"),
                                 tr("No more cutout slots available.\nYou can discard cutouts from "
                                    "the Cutout Palette to make slots available"));
        return false;
    }
    return !model().hasImage()
        || confirm({QMessageBox::Warning, tr("New cutout"),
                    tr("Creating a new cutout will make the current cutout immutable.\n"
                       "Do you wish to proceed with a new cutout?"),
                    QMessageBox::Ok, tr("New cutout")});
}

void FileHandler::replaceCutoutWith(const QString& fileName)
{
    // Read first, so that an unreadable file leaves the current cut-out where it is.
    auto picture = std::make_shared<VdSourceImage>(fileName);
    // The order matters: the current cut-out is committed only once the new picture has proved
    // valid, and if the commit fails the new picture is not opened.
    if (picture->isValid() && (!model().hasImage() || m_frontEnd.commitCurrentCutout()))
        openFile(std::move(picture));
}

// Closing

void FileHandler::fileCloseSlot()
{
    if (m_frontEnd.maybeSave(tr("Unsaved changes")))
        model().closeImage();
}

void FileHandler::cutoutDiscardSlot()
{
    if (model().hasImage()
        && confirm({QMessageBox::Critical, tr("Discard cutout"),
                    tr("Discarding the cutout will discard the masking done on tab 1.\n"
                       "Discarding the cutout will also delete all instances of this cutout from "
                       "the composition.\n"
                       "Do you wish to discard the cutout including masking and all instances "
                       "thereof?"),
                    QMessageBox::Discard, tr("Discard")}))
        model().closeImage();
}

void FileHandler::compositionNewSlot()
{
    if (m_frontEnd.isCompositionModified()) {
        const bool agreed =
            confirm({QMessageBox::Critical, tr("New composition"),
                     tr("Starting a new composition will discard the current composition.\n"
                        "Do you wish to proceed with a new composition?"),
                     QMessageBox::Ok, tr("New composition")});
        if (!agreed)
            return;
    }
    // Forgetting the name makes the next Export ask for one, instead of writing over the previous
    // composition's file. If the person cancels, the composition stays and so does its name.
    if (m_frontEnd.newComposition())
        m_exportFileName.clear();
}

// Exporting

bool FileHandler::fileSaveSlot()
{
    // The name is checked again because the exported file may since have been opened as a photo.
    // Export a.png, then open a.png, and the next Export warns and asks for another name.
    if (m_exportFileName.isEmpty() || refuseOriginalFile(m_exportFileName))
        return fileSaveAsSlot();
    return exportTo(m_exportFileName);
}

bool FileHandler::fileSaveAsSlot()
{
    const QString startPath =
        FileHistory::lastImageDir() + '/' + tr("picture", "default name of saved image file");
    QString fileName;
    do {
        fileName = FileDialogs::askNameToSaveAs(tr("Export Final Image As"), startPath,
                                                exportFileTypeFilters(m_frontEnd.exportFileType()));
        if (fileName.isEmpty())
            return false;
        // Announced for each name chosen, even one that is then refused or fails to export. A
        // suffix that stands for no known type announces nothing.
        if (const auto type = exportFileTypeOf(fileName))
            emit exportFileTypeChanged(int(*type));
    } while (refuseOriginalFile(fileName));

    if (!exportTo(fileName))
        return false;
    // Kept only after success, so a failed attempt leaves Export with the name it had.
    m_exportFileName = fileName;
    FileHistory::rememberFolderOf(fileName);
    return true;
}

bool FileHandler::refuseOriginalFile(const QString& fileName) const
{
    const QString path = QFileInfo(fileName).canonicalFilePath();
    // The canonical path is empty when no such file exists, and then there is no original to
    // overwrite.
    if (path.isEmpty() || !m_originalFiles.contains(path))
        return false;
    showWarning(tr("You can not save the generated file over the original file"), tr("Save As"));
    return true;
}

bool FileHandler::exportTo(const QString& fileName)
{
    if (QString reason; !m_frontEnd.saveFinalImage(fileName, &reason)) {
        showWarning(tr("Sorry - could not save file %1\n\n%2").arg(fileName, reason));
        return false;
    }
    // Edits are counted from this mark: exported at 12 and now at 15 makes 3. A failed export
    // leaves the mark alone, so the work still counts as unsaved.
    m_imageSavedMark = changeCounter();
    return true;
}

int FileHandler::changesSinceImageSaved() const
{
    return changeCounter() - m_imageSavedMark;
}

int FileHandler::changesSinceProjectSaved() const
{
    return changeCounter();
}

// Projects

bool FileHandler::saveProject(QIODevice& file)
{
    const WaitCursor waitCursor;
    // The test for a picture must come first, since the checksum is read from it.
    // restoreProjectFrom() compares that checksum in the hosted modes.
    return model().hasImage()
        && writeProject(file, {model().segSourceImage()->checksum(), model().save()});
}

bool FileHandler::loadProject(QIODevice& file)
{
    // The reading is a function of its own, so its wait cursor object is gone before the warning
    // waits for an answer.
    const QString refusal = restoreProjectFrom(file);
    if (!refusal.isEmpty())
        showWarning(refusal);
    return refusal.isEmpty();
}

QString FileHandler::restoreProjectFrom(QIODevice& file)
{
    // The temporary files that hold projects have neither a name nor a type to show.
    const QString name;
    const QString type;

    const WaitCursor waitCursor;
    const auto content = readProject(file);
    if (const auto* unsupported = std::get_if<UnsupportedVersion>(&content)) {
        return tr("Cannot load unsupported version %1 of %2 file \n%3")
            .arg(QString::number(unsupported->version), type, name);
    }

    const auto* project = std::get_if<Project>(&content);
    // In the hosted modes a project must belong to the picture already open; with no picture open
    // it is refused. Otherwise the checksum is not compared.
    if (project && isHosted()
        && (!model().hasImage() || model().segSourceImage()->checksum() != project->checksum)) {
        return tr("Cannot load %1 file\n\n%2\n\nbecause it was not created from the current image")
            .arg(type, name);
    }
    // Loading comes last, after the checks that can refuse the project without touching the model.
    // A null project means the content was not readable as one.
    if (!project || !model().load(project->model))
        return tr("File is not of the correct format \n%1").arg(name);
    return {};
}
