#pragma once

#include "document/ExportFileType.h"

class NamedImage;

/// What opening and exporting pictures needs from the window and from the composition behind it.
class DocumentFrontEnd {
public:
    virtual ~DocumentFrontEnd() = default;

    /// Offers to export any work that could be lost. False when the person cancels or saving fails.
    virtual bool maybeSave(const QString& title) = 0;

    /// Offers to move a cut-out that holds work onto the composition. False as for maybeSave().
    virtual bool maybeSaveCutout(const QString& title) = 0;

    virtual void ensureCutoutViewTab() = 0;

    /// Takes the best picture of a drop or an address. Never called in the hosted modes.
    virtual void receivedImageSlot(const NamedImage& picture) = 0;

    virtual bool canAddCutout() const = 0;

    /// Moves the cut-out being edited onto the composition, as Finish does; the model holds a
    /// picture. False when that failed and the work is still open.
    virtual bool commitCurrentCutout() = 0;

    virtual bool isCompositionModified() = 0;

    /// Closes the composition and starts an empty one, first asking about a cut-out in progress.
    /// False, with nothing changed, when the person cancels.
    virtual bool newComposition() = 0;

    virtual ExportFileType exportFileType() const = 0;

    /// Writes the composition in the format that the suffix names. A failure leaves an existing
    /// file whole and puts its reason into `error`, for the caller to report.
    virtual bool saveFinalImage(const QString& fileName, QString* error) = 0;
};
