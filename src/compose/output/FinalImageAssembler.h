#pragma once

#include <QPixmap>

/// Takes the snapshot that is exported, printed and previewed: the canvas at one pixel per scene
/// unit, without handles, selection frames or text cursor, whatever the zoom or the screen.
class FinalImageAssembler {
public:
    /// A snapshot of the composition as it is now.
    static QPixmap snapshot();

    /// Ends any text editing; the selected item stays selected.
    void calculateFinalImage();

    /// Null until calculated, and when there is no scene or no canvas.
    const QPixmap& pixmap() const { return m_pixmap; }

private:
    QPixmap m_pixmap;
};
