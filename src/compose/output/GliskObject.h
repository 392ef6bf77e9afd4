#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>

#include <memory>

class ComposeFrontEnd;
class QGraphicsScene;
class QPrinter;

/// The composition document: which part of the scene is the picture, whether that picture has
/// changed since it was saved, and its way out to a file or a printer.
class GliskObject : public QObject {
    Q_OBJECT

public:
    static GliskObject* instance();
    ~GliskObject() override;

    /// The compose view lends these for as long as it lives; both are null without one.
    void setScene(QGraphicsScene* scene, ComposeFrontEnd* frontEnd);
    QGraphicsScene* scene() const { return m_scene; }
    ComposeFrontEnd* frontEnd() const { return m_frontEnd; }

    /// In scene coordinates; one unit is one pixel of the final picture.
    const QRect& canvasRect() const { return m_canvasRect; }
    bool isCompositionActive() const { return m_compositionActive; }

    /// Has the window close the cut-out in progress, then starts an empty, unmodified composition
    /// on the default canvas. A cut-out that the user chooses to keep is placed on the new one.
    /// False, with nothing changed, if the user cancels.
    bool newComposition();
    void closeComposition();

    /// Whether the picture differs from the one last saved or reset. Renders the canvas.
    bool isModified() const;

    /// Writes the picture in the format that the suffix names. On failure a file of that name is
    /// left as it was, and `error` receives the reason in words for the user.
    bool saveFinalImage(const QString& fileName, QString* error = nullptr);

public slots:
    void setCanvasRect(const QRect& canvas);
    /// Returns to the default canvas and takes what it then shows as saved.
    void reset();
    /// Asks for a printer and prints the picture.
    void printSlot();

signals:
    void canvasChanged(const QRect& newCanvas, const QRect& oldCanvas);
    /// Follows canvasChanged(), when the backdrop and the items have been laid out anew.
    void updateView(const QRect& newCanvas);
    void gliskReset();

private:
    GliskObject();

    QGraphicsScene* m_scene = nullptr;
    ComposeFrontEnd* m_frontEnd = nullptr;
    QRect m_canvasRect;
    bool m_compositionActive = true;
    QByteArray m_savedFingerprint;
    /// Carries the user's choices from one print to the next.
    std::unique_ptr<QPrinter> m_printer;
};
