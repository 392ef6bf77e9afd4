#pragma once

#include <QObject>

class ImageView;
class QAction;
class QKeySequence;

/// The actions of the menus and tool bars: their texts, icons and shortcuts, and when each of them
/// can act. The window connects them to what they do.
class WindowActions : public QObject {
    Q_OBJECT

public:
    explicit WindowActions(const ImageView& imageView);

    QAction* open;
    QAction* newCutout;
    QAction* closePicture;
    QAction* discardCutout;
    QAction* newComposition;
    QAction* exportPicture;
    QAction* exportPictureAs;
    QAction* print;
    QAction* quit;
    /// Under a host this is Save and Apply.
    QAction* finish;

    QAction* undo;
    QAction* redo;
    QAction* cancel;
    QAction* revert;
    QAction* revertAll;
    QAction* preferences;

    QAction* zoomIn;
    QAction* zoomOut;
    QAction* fitScreen;
    QAction* actualPixels;

    QAction* addCutout;
    QAction* addText;
    QAction* addSpeechBubble;
    QAction* canvasSettings;
    QAction* previewResult;

public slots:
    void updateActionEnablednessSlot();

private:
    void createFileActions();
    void createEditActions();
    void createViewActions();
    void createComposeActions();
    QAction* create(const QString& text, const QList<QKeySequence>& shortcuts,
                    const QString& iconName = {});
    void followModel();

    const ImageView& m_imageView;
    int m_undoCount = 0;
    int m_redoCount = 0;
};
