#pragma once

#include <QObject>

/// Remembers the file type of the last export, which the export dialog then offers first.
class GliskOutputHandler : public QObject {
    Q_OBJECT

public:
    static GliskOutputHandler* instance();

    /// 0 for JPEG, 1 for PNG, 2 for PDF.
    int fileType() const { return m_fileType; }

public slots:
    void fileTypeChoosen(int type) { m_fileType = type; }

private:
    GliskOutputHandler() = default;

    int m_fileType = 0;
};
