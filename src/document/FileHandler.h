#pragma once

#include "document/FileHistory.h"

#include <QObject>
#include <QSet>

#include <memory>

class DocumentFrontEnd;
class NamedImage;
class QIODevice;
class QPixmap;
class VdSourceImage;

/// Opens pictures for cutting out and exports the composition: the flows behind the File menu, with
/// their dialogs, questions and warnings. In the hosted modes it opens nothing but the host's
/// pictures.
class FileHandler : public QObject {
    Q_OBJECT

public:
    enum class LoseWorkCheck { Ask = 0, Skip = 1 };

    /// The main window makes the one file handler, after the model and the engine thread.
    explicit FileHandler(DocumentFrontEnd& frontEnd);
    ~FileHandler() override;

    /// Null while there is none.
    static FileHandler* instance();

    DocumentFrontEnd& frontEnd() const { return m_frontEnd; }

    /// Canonical paths, the most recent first.
    const QStringList& recentFiles() const { return m_history.recentFiles(); }

    /// Opens a file without any question. When it is unreadable the current work stays open.
    bool loadImage(const QString& fileName);
    bool loadImage(const NamedImage& picture, LoseWorkCheck check = LoseWorkCheck::Ask);

    /// Opens a host's picture and the one that receives the cut-out.
    bool openImages(std::shared_ptr<VdSourceImage> picture,
                    std::shared_ptr<VdSourceImage> blendPicture);

    /// Empty when the person cancels.
    QString askImageFilename(QWidget* parent = nullptr);

    /// Writes the model's session, which must hold a picture. False when the device failed; the
    /// caller reports that.
    [[nodiscard]] bool saveProject(QIODevice& file);

    /// Replaces the model's session. A file that is refused gets a warning and changes nothing.
    bool loadProject(QIODevice& file);

    /// Edits since the last successful export.
    int changesSinceImageSaved() const;
    int changesSinceProjectSaved() const;

signals:
    void recentFilesChanged(const QStringList& files);

    /// An ExportFileType, as the suffix of the name that the person chose says.
    void exportFileTypeChanged(int type);

    /// The model has been given a new picture, as opposed to a project.
    void pictureOpened();

public slots:
    void fileOpenSlot();
    void fileCloseSlot();

    /// Export, and Export As. False when cancelled or failed.
    bool fileSaveSlot();
    bool fileSaveAsSlot();

    /// Open another picture, after moving the current cut-out onto the composition.
    void cutoutNewSlot();
    void cutoutRecentSlot(const QString& fileName);

    void cutoutDiscardSlot();
    void compositionNewSlot();

    /// Opens a file named from outside, after offering to keep the current cut-out.
    void loadFile(const QString& fileName);

    /// Hides the window for two seconds, then opens what the screen shows.
    void screenGrabSlot();
    void grabbedPixmapSlot(const QPixmap& pixmap);

private:
    bool openFile(std::shared_ptr<VdSourceImage> picture);
    bool mayStartNewCutout();
    void replaceCutoutWith(const QString& fileName);
    bool refuseOriginalFile(const QString& fileName) const;
    bool exportTo(const QString& fileName);

    /// Answers why the file is refused, or nothing when the model has taken it.
    QString restoreProjectFrom(QIODevice& file);

    DocumentFrontEnd& m_frontEnd;
    FileHistory m_history;

    /// The canonical paths of the photos opened so far. By the time a composition is exported,
    /// none of its photos is open any more.
    QSet<QString> m_originalFiles;

    QString m_exportFileName;
    int m_imageSavedMark = 0;
};
