/*
 * Declares one object that implements the front-end interfaces of four lower folders, so that
 * their code can call the window without knowing its widgets. Calls come in through the overrides
 * and go on to the three borrowed objects or to singletons. In the other direction, a change in
 * the composition's state leaves as a signal.
 */
#pragma once

#include "compose/ComposeFrontEnd.h"
#include "document/DocumentFrontEnd.h"
#include "model/ModelFrontEnd.h"
#include "support/Desktop.h"
#include "tools/ToolFrontEnd.h"

#include <QObject>

#include <optional>

class CutoutHandOver;
class ImageView;
class SaveQuestions;

/// The window as the folders below it see it. It is the model's front end for as long as it lives.
class WindowFrontEnd : public QObject,
                       public ModelFrontEnd,
                       public DocumentFrontEnd,
                       public ToolFrontEnd,
                       public ComposeFrontEnd {
    Q_OBJECT

public:
    // The three objects are borrowed and must outlive this one. The main window declares its
    // hand-over and its questions before its front end, so they are destroyed after it.
    WindowFrontEnd(ImageView& imageView, CutoutHandOver& handOver, SaveQuestions& questions);
    ~WindowFrontEnd() override;

    // For the model
    void setBusy(bool busy) override;
    bool confirm(const QString& title, const QString& question) override;
    void warn(const QString& text) override;
    void ensureCutoutViewTab() override;
    void refuseStroke() override;
    int brushSize() const override;
    void setBrushSize(int size) override;
    double maskOpacity() const override;
    bool vectorEdgesShown() const override;

    // For the file handler
    bool maybeSave(const QString& title) override;
    bool maybeSaveCutout(const QString& title) override;
    void receivedImageSlot(const NamedImage& picture) override;
    bool canAddCutout() const override;
    bool commitCurrentCutout() override;
    bool isCompositionModified() override;
    bool newComposition() override;
    ExportFileType exportFileType() const override;
    bool saveFinalImage(const QString& fileName, QString* error) override;

    // For the tools
    ViewTab currentViewTab() const override;
    void showViewTab(ViewTab tab) override;

    // For the composition
    void createCutoutItem(const QString& fileName) override;
    // `state` may be deleted while the user is being asked; the edit is then skipped.
    void editCutoutItem(SavedCutoutState* state) override;
    bool createCutoutItemCancelled() override;
    // Turned into a signal so that this class need not know the actions that depend on it.
    void updateActionEnablednessSlot() override { emit compositionStateChanged(); }

signals:
    void compositionStateChanged();

private:
    // False means that the current cut-out must be left alone.
    bool mayCloseCutout();

    ImageView& m_imageView;
    CutoutHandOver& m_handOver;
    SaveQuestions& m_questions;
    // Holds a value just while the model is busy, from `setBusy(true)` to `setBusy(false)`.
    std::optional<WaitCursor> m_busyCursor;
};
