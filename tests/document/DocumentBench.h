#pragma once

#include "document/DocumentFrontEnd.h"
#include "document/FileHandler.h"
#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"
#include "fixtures/ModelBench.h"
#include "picture/NamedImage.h"
#include "picture/VdSourceImage.h"

/// A window reduced to a record of what was asked of it.
struct PlainFrontEnd : DocumentFrontEnd {
    bool agrees = true;
    bool compositionModified = false;
    ExportFileType fileType = ExportFileType::Jpeg;
    QStringList committed; ///< The names of the pictures moved onto the composition.
    QStringList exported;
    int compositionsStarted = 0;

    bool maybeSave(const QString&) override { return agrees; }
    bool maybeSaveCutout(const QString&) override { return agrees; }
    void ensureCutoutViewTab() override {}
    bool canAddCutout() const override { return true; }
    bool isCompositionModified() override { return compositionModified; }
    ExportFileType exportFileType() const override { return fileType; }

    void receivedImageSlot(const NamedImage& picture) override
    {
        // Goes straight back into the handler, and Skip leaves out the question about losing work.
        FileHandler::instance()->loadImage(picture, FileHandler::LoseWorkCheck::Skip);
    }

    bool commitCurrentCutout() override
    {
        // A refusal records nothing, so the list holds just the cutouts that were really moved.
        if (agrees)
            committed.append(ZoModel::instance()->segSourceImage()->name());
        return agrees;
    }

    bool newComposition() override
    {
        // Adds 1 when the window agrees and 0 when it refuses.
        compositionsStarted += agrees;
        return agrees;
    }

    bool saveFinalImage(const QString& fileName, QString* error) override
    {
        QImage composition(4, 3, QImage::Format_RGB32);
        composition.fill(Qt::white);
        // A real file is written, so an unknown suffix or a missing folder fails here as it would
        // on disc.
        if (!composition.save(fileName)) {
            *error = "It cannot be done.";
            return false;
        }
        // Recorded without the folder, and after the save, so failed exports do not appear.
        exported.append(QFileInfo(fileName).fileName());
        return true;
    }
};

/// A file handler over the real model and engine.
class DocumentBench : public testing::Test {
protected:
    static QString photo(const QString& name)
    {
        // The content is PNG whatever suffix the name has.
        EXPECT_TRUE(discOnPlainGround().save(scratchPath(name), "png"));
        // The canonical path has links resolved, and the file has to exist for it, so this comes
        // after the save.
        return QFileInfo(scratchPath(name)).canonicalFilePath();
    }

    QString openName() const { return model.hasImage() ? model.segSourceImage()->name() : ""; }

    // Declared first because the next member dereferences the model's instance. The window
    // likewise comes before the handler, which is given a reference to it.
    ModelBench bench;
    ZoModel& model = *ZoModel::instance();
    PlainFrontEnd window;
    FileHandler handler{window};
    DialogAnswers person;
};
