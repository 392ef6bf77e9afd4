#pragma once

#include "compose/panels/CanvasSettingsDialog.h"
#include "compose/panels/CanvasSizing.h"

#include <QDialog>
#include <QPixmap>

/// The dialog in which the user chooses the size of the canvas and its background colour or
/// picture. It changes nothing itself: OK reports the choices through its signals.
class CanvasSettings : public QDialog {
    Q_OBJECT

public:
    explicit CanvasSettings(QWidget* parent = nullptr);

public slots:
    void setBackgroundColour(const QColor& colour);
    /// Also takes the proportions that the megapixels slider keeps from this size.
    void setCanvasSize(const QSize& size);
    void setBackdropPixmap(const QPixmap& pixmap);

    /// The unit of the printed size, which is remembered between runs.
    void set_units_in();
    void set_units_cm();

    void accept() override;

signals:
    void backgroundColourChanged(const QColor& colour);
    void canvasSizeChanged(const QSize& size);
    /// The picture is null when there is none.
    void backdropPixmapChanged(const QPixmap& pixmap, const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void connectControls();
    void choosePicture();
    void clearPicture();
    void chooseColour();
    void rotate(int degrees);
    void setUnits(const QString& units);

    QSize canvasSize() const;
    void showSize(QSize size);
    void showSizeOfSlider();
    void moveSliderToSize();
    void refreshReadOuts();

    CanvasSettingsDialog m_form;
    QString m_units;
    CanvasProportions m_proportions;
    QPixmap m_picture;
    QColor m_colour = Qt::white;
    QRect m_lastGeometry;
};
