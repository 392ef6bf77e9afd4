/*
 * Answers the calls that the model, the file handler, the tools and the composition make to the
 * window, mostly by passing them on to the view, the dialogs or a singleton. It registers itself
 * with the model when made and withdraws when destroyed. Its own decisions lie where the current
 * cut-out would be replaced or closed: receiving a picture, editing another cut-out and cancelling
 * one first go through `mayCloseCutout()`, and a refusal leaves everything as it was.
 */
#include "ui/WindowFrontEnd.h"

#include "compose/CutoutController.h"
#include "compose/output/GliskObject.h"
#include "compose/output/GliskOutputHandler.h"
#include "document/FileHandler.h"
#include "document/SavedCutoutState.h"
#include "model/ZoModel.h"
#include "tools/BrushingTool.h"
#include "tools/options/ViewOptions.h"
#include "ui/CutoutHandOver.h"
#include "ui/ImageView.h"
#include "ui/SaveQuestions.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

WindowFrontEnd::WindowFrontEnd(ImageView& imageView, CutoutHandOver& handOver,
                               SaveQuestions& questions)
    : m_imageView(imageView)
    , m_handOver(handOver)
    , m_questions(questions)
{
    ZoModel::instance()->setFrontEnd(this);
}

WindowFrontEnd::~WindowFrontEnd()
{
    // The model outlives the window and would otherwise keep a pointer to a destroyed object.
    ZoModel::instance()->setFrontEnd(nullptr);
}

// For the model

void WindowFrontEnd::setBusy(bool busy)
{
    m_imageView.window()->setEnabled(!busy);
    if (busy) {
        // `emplace` first destroys a cursor that is already there, so two calls with true still
        // need only one with false.
        m_busyCursor.emplace();
    } else {
        m_busyCursor.reset();
        // Disabling the window can take the keyboard focus from the view, and enabling it does not
        // give it back.
        m_imageView.currentWidget()->setFocus();
    }
}

bool WindowFrontEnd::confirm(const QString& title, const QString& question)
{
    // No is the default button, and closing the box counts as No too, so only a deliberate Yes
    // confirms.
    return QMessageBox::question(mainWindow(), title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

void WindowFrontEnd::warn(const QString& text)
{
    showWarning(text);
}

void WindowFrontEnd::ensureCutoutViewTab()
{
    showViewTab(ViewTab::Cutout);
}

void WindowFrontEnd::refuseStroke()
{
    QApplication::beep();
}

int WindowFrontEnd::brushSize() const
{
    return BrushingTool::brushSize();
}

void WindowFrontEnd::setBrushSize(int size)
{
    BrushingTool::setBrushSize(size);
}

double WindowFrontEnd::maskOpacity() const
{
    return ViewOptions::opacity();
}

bool WindowFrontEnd::vectorEdgesShown() const
{
    // Without a `ViewOptions` object the edges count as not shown.
    return ViewOptions::instance() && ViewOptions::instance()->vectorEdgesShown();
}

// For the file handler

bool WindowFrontEnd::maybeSave(const QString& title)
{
    return m_questions.maybeSave(title);
}

bool WindowFrontEnd::maybeSaveCutout(const QString& title)
{
    return m_questions.maybeSaveCutout(title);
}

void WindowFrontEnd::receivedImageSlot(const NamedImage& picture)
{
    // The question has just been put here, so the loader is told not to put it again.
    if (mayCloseCutout())
        FileHandler::instance()->loadImage(picture, FileHandler::LoseWorkCheck::Skip);
}

bool WindowFrontEnd::canAddCutout() const
{
    return CutoutController::instance()->canAddCutout();
}

bool WindowFrontEnd::commitCurrentCutout()
{
    return m_handOver.finish();
}

bool WindowFrontEnd::isCompositionModified()
{
    return GliskObject::instance()->isModified();
}

bool WindowFrontEnd::newComposition()
{
    return GliskObject::instance()->newComposition();
}

ExportFileType WindowFrontEnd::exportFileType() const
{
    // The cast carries the number over unchanged, so the file types of the output handler and
    // `ExportFileType` must keep the same values.
    return static_cast<ExportFileType>(GliskOutputHandler::instance()->fileType());
}

bool WindowFrontEnd::saveFinalImage(const QString& fileName, QString* error)
{
    return GliskObject::instance()->saveFinalImage(fileName, error);
}

// For the tools

ViewTab WindowFrontEnd::currentViewTab() const
{
    return m_imageView.currentViewTab();
}

void WindowFrontEnd::showViewTab(ViewTab tab)
{
    m_imageView.showViewTab(tab);
}

// For the composition

void WindowFrontEnd::createCutoutItem(const QString& fileName)
{
    FileHandler& files = *FileHandler::instance();
    // An empty name means that the user is to choose. If the dialog yields nothing either, nothing
    // is loaded.
    const QString chosen = fileName.isEmpty() ? files.askImageFilename(mainWindow()) : fileName;
    if (!chosen.isEmpty())
        files.loadFile(chosen);
}

void WindowFrontEnd::editCutoutItem(SavedCutoutState* state)
{
    // The question below can run for a while and save work meanwhile, in which time `state` may be
    // deleted. The guarded pointer then turns null and the edit is dropped.
    const QPointer watched(state);
    // The cut-out is already open, so its tab is merely shown; asking or loading again would put
    // the work in progress at stake.
    if (m_handOver.isEditing(state))
        ensureCutoutViewTab();
    else if (mayCloseCutout() && watched)
        m_handOver.edit(*watched);
}

bool WindowFrontEnd::createCutoutItemCancelled()
{
    // False tells the caller that the cut-out stays open and the tab has not changed.
    if (!mayCloseCutout())
        return false;
    ZoModel::instance()->closeImage();
    showViewTab(ViewTab::Compose);
    return true;
}

bool WindowFrontEnd::mayCloseCutout()
{
    return m_questions.maybeSaveCutout(tr("Closing cut-out"));
}
