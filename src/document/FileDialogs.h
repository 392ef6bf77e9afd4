#pragma once

#include <QCoreApplication>

class QWidget;

/// The dialogs that ask for a file name. Each answers an empty name when the person cancels.
class FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileHandler)

public:
    /// Offers every format that can be read, starting in the folder last used.
    static QString askPictureToOpen(QWidget* parent);

    /// A name without a suffix gets that of the chosen filter. If a file has the answer's name, the
    /// person has agreed to replace it.
    static QString askNameToSaveAs(const QString& caption, const QString& startPath,
                                   const QString& filters);

private:
    static bool confirmReplacing(const QString& caption, const QString& fileName);
};
