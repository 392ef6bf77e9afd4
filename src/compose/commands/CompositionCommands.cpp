/*
 * Passes each compose action on to the front end, the item controller or the preview dialog; the
 * commands that use the controller need the compose view to exist when they run.
 */
#include "compose/commands/CompositionCommands.h"

#include "compose/ComposeFrontEnd.h"
#include "compose/ItemController.h"
#include "compose/output/FinalImagePreviewDialog.h"
#include "compose/output/GliskObject.h"
#include "support/Desktop.h"

#include <QMainWindow>

void NewCutoutCommand::execute()
{
    GliskObject::instance()->frontEnd()->createCutoutItem({});
}

void NewTextFieldCommand::execute()
{
    ItemController::instance()->createTextFieldItem();
}

void NewSpeechBubbleCommand::execute()
{
    ItemController::instance()->createSpeechBubbleItem();
}

void CanvasSettingsCommand::execute()
{
    ItemController::instance()->showCanvasSettings();
}

void PreviewFinalImageCommand::execute()
{
    // The dialog is a temporary, destroyed as soon as exec() returns.
    FinalImagePreviewDialog(mainWindow()).exec();
}
