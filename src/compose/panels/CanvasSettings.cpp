/*
 * Keeps the size boxes, the megapixels slider and the preview in step while the user chooses a
 * canvas. The slider sets a pixel count, which m_proportions turns into a width and height; a
 * typed size goes the other way, giving new proportions and moving the slider. The boxes hold the
 * current size, and canvasSize() reads it back from them. Updates made by the code go through
 * showSilently(), so one control does not set off the handler of another. accept() is where the
 * choices are sent out.
 */
#include "compose/panels/CanvasSettings.h"

#include "compose/panels/PreviewWidget.h"
#include "document/FileHandler.h"
#include "picture/PictureReading.h"
#include "support/Desktop.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>

namespace {

/// Misspelt, but it is where people's settings are.
constexpr auto UnitsKey = "CanvavsSettings/units";
// Both unit strings are stored in the settings as well as shown, so a changed one would no longer
// match what is already stored.
constexpr auto Inches = "\"";
constexpr auto Centimetres = "cm";

/// In a print of photo quality.
constexpr int PixelsPerInch = 300;
// 300 divided by 2.54 is 118.1, cut to a whole number.
constexpr int PixelsPerCentimetre = 118;

constexpr int Megapixel = 1'000'000;

QString storedUnits(const QLocale& locale)
{
    const QString stored = QSettings().value(UnitsKey).toString();
    // Anything else, including no setting at all, falls through to the locale's choice.
    if (stored == Inches || stored == Centimetres)
        return stored;
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Inches : Centimetres;
}

template <typename Control>
void showSilently(Control* control, int value)
{
    // Setting the same value would still rewrite a number that is being typed.
    if (control->value() == value)
        return;
    // Without this, moving the slider would reach setCanvasSize() through the boxes, and the
    // rounded size would replace the proportions that the slider is meant to keep.
    const QSignalBlocker silence(control);
    control->setValue(value);
}

} // namespace

CanvasSettings::CanvasSettings(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_form(this)
    , m_units(storedUnits(locale()))
{
    showSilently(m_form.megapixelsSlider, sliderValueFor(m_proportions.sizeFor(Megapixel)));
    // The slider was set without a signal, so the boxes and read-outs have to be filled by hand.
    showSizeOfSlider();
    connectControls();
}

void CanvasSettings::connectControls()
{
    // Both boxes are read together, so typing a new width keeps the height and changes the
    // proportions.
    const auto adoptTypedSize = [this] { setCanvasSize(canvasSize()); };

    connect(m_form.setImagePushButton, &QPushButton::clicked, this, &CanvasSettings::choosePicture);
    connect(m_form.clearImagePushButton, &QPushButton::clicked, this,
            &CanvasSettings::clearPicture);
    connect(m_form.setColourPushButton, &QPushButton::clicked, this, &CanvasSettings::chooseColour);
    connect(m_form.rotateLeftButton, &QPushButton::clicked, this, [this] { rotate(-90); });
    connect(m_form.rotateRightButton, &QPushButton::clicked, this, [this] { rotate(90); });
    connect(m_form.megapixelsSlider, &QSlider::valueChanged, this,
            &CanvasSettings::showSizeOfSlider);
    connect(m_form.widthSpinBox, &QSpinBox::valueChanged, this, adoptTypedSize);
    connect(m_form.heightSpinBox, &QSpinBox::valueChanged, this, adoptTypedSize);
    connect(m_form.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_form.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QDialog::close);
}

void CanvasSettings::setBackgroundColour(const QColor& colour)
{
    m_colour = colour;
    refreshReadOuts();
}

void CanvasSettings::setBackdropPixmap(const QPixmap& pixmap)
{
    m_picture = pixmap;
    refreshReadOuts();
}

void CanvasSettings::setCanvasSize(const QSize& size)
{
    // At least 1 by 1, so that neither side of the proportions is zero.
    m_proportions = CanvasProportions(size.expandedTo({1, 1}));
    showSize(size);
    // Must follow showSize(), because the slider takes its position from the boxes, which may have
    // limited the size to their own range.
    moveSliderToSize();
}

void CanvasSettings::choosePicture()
{
    const QString fileName = FileHandler::instance()->askImageFilename(this);
    if (fileName.isEmpty())
        return;
    const QPixmap picture = QPixmap::fromImage(readPicture(fileName));
    // An unreadable file leaves the present picture and size as they were.
    if (picture.isNull()) {
        showWarning(tr("Sorry - could not open file %1", "%1 is filename").arg(fileName));
        return;
    }
    // Set before the size, whose refresh hands the picture to the preview.
    m_picture = picture;
    setCanvasSize(picture.size());
}

void CanvasSettings::clearPicture()
{
    m_picture = {};
    m_proportions = {};
    // The slider's pixel count is kept and spread over the default proportions; the slider is then
    // matched to the size that results.
    showSizeOfSlider();
    moveSliderToSize();
}

void CanvasSettings::chooseColour()
{
    clearPicture();
    // An invalid colour means that the user cancelled. The old colour then stays, but the picture
    // has already been cleared.
    if (const QColor chosen = QColorDialog::getColor(m_colour, this); chosen.isValid())
        setBackgroundColour(chosen);
}

void CanvasSettings::rotate(int degrees)
{
    // Turned before showSize(), which redraws the preview with it.
    if (!m_picture.isNull())
        m_picture = m_picture.transformed(QTransform().rotate(degrees));
    // 600 by 400 becomes 400 by 600. The number of pixels is the same, so the slider is not moved.
    const QSize turned = canvasSize().transposed();
    m_proportions = CanvasProportions(turned);
    showSize(turned);
}

void CanvasSettings::set_units_in()
{
    setUnits(Inches);
}

void CanvasSettings::set_units_cm()
{
    setUnits(Centimetres);
}

void CanvasSettings::setUnits(const QString& units)
{
    m_units = units;
    // Saved at once, so the choice of unit survives even if the dialog is cancelled.
    QSettings().setValue(UnitsKey, units);
    refreshReadOuts();
}

QSize CanvasSettings::canvasSize() const
{
    return {m_form.widthSpinBox->value(), m_form.heightSpinBox->value()};
}

void CanvasSettings::showSize(QSize size)
{
    showSilently(m_form.widthSpinBox, size.width());
    showSilently(m_form.heightSpinBox, size.height());
    refreshReadOuts();
}

void CanvasSettings::showSizeOfSlider()
{
    showSize(m_proportions.sizeFor(pixelsAtSliderValue(m_form.megapixelsSlider->value())));
}

void CanvasSettings::moveSliderToSize()
{
    showSilently(m_form.megapixelsSlider, sliderValueFor(canvasSize()));
}

void CanvasSettings::refreshReadOuts()
{
    const QSize size = canvasSize();
    // 3000 by 2000 pixels reads as 10 by 6 inches or 25 by 16 centimetres, since the divisions
    // below drop the remainder.
    const int pixelsPerUnit = m_units == Inches ? PixelsPerInch : PixelsPerCentimetre;

    m_form.previewWidget->setCanvas(size, m_colour, m_picture);
    // The aspect comes from m_proportions, so callers must update that before they refresh.
    m_form.webEmailDesc->setPlainText(describeCanvas(size, m_proportions.aspect()));
    m_form.megapixelsLabel->setText(
        tr("%1 megapixels").arg(double(size.width()) * size.height() / Megapixel));
    m_form.photoQualityLabel->setText(QStringLiteral("%1%3 x %2%3")
                                          .arg(size.width() / pixelsPerUnit)
                                          .arg(size.height() / pixelsPerUnit)
                                          .arg(m_units));
}

void CanvasSettings::accept()
{
    // Read once, so that the signals agree on the size. They go out before the dialog closes;
    // rejecting it sends none of them.
    const QSize size = canvasSize();
    emit backgroundColourChanged(m_colour);
    emit canvasSizeChanged(size);
    emit backdropPixmapChanged(m_picture, size);
    emit canvasSizeChanged(size);
    QDialog::accept();
}

void CanvasSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Invalid until this dialog has been hidden once. Unlike the unit, the geometry is kept only
    // as long as the dialog object.
    if (m_lastGeometry.isValid())
        setGeometry(m_lastGeometry);
}

void CanvasSettings::hideEvent(QHideEvent* event)
{
    m_lastGeometry = geometry();
    QDialog::hideEvent(event);
}

void CanvasSettings::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Change units to inches"), this, &CanvasSettings::set_units_in);
    menu.addAction(tr("Change units to centimetres"), this, &CanvasSettings::set_units_cm);
    // Waits for the choice, so the menu can live on the stack.
    menu.exec(event->globalPos());
}
