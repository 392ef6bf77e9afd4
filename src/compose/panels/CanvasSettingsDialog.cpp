/*
 * Builds the controls of a dialog and lays them out, leaving their values and signals to whoever
 * holds the object. The constructor calls one create function for each part of the form; each of
 * them fills its public fields and returns a layout or a group, which the constructor stacks from
 * top to bottom. Widgets are made without a parent and pass to the dialog once their layout is
 * installed on it, so the fields must not be used after the dialog is gone.
 */
#include "compose/panels/CanvasSettingsDialog.h"

#include "compose/panels/CanvasSizing.h"
#include "compose/panels/PreviewWidget.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// In pixels. newSideBox() reserves five digits for it, so a longer limit needs a larger Digits
// there.
constexpr int LongestSide = 10'000;

// The widget has no parent yet; it gets one when a layout that belongs to another widget takes it
// in.
template <typename Widget, typename... Arguments>
Widget* named(const char* objectName, const Arguments&... arguments)
{
    auto* widget = new Widget(arguments...);
    widget->setObjectName(objectName);
    return widget;
}

/// Return is left to the OK button.
QPushButton* newButton(const char* objectName, const QString& text)
{
    auto* button = named<QPushButton>(objectName, text);
    // Inside a QDialog a push button is auto-default from the start and would answer Return while
    // it has the focus.
    button->setAutoDefault(false);
    return button;
}

QPushButton* newRotateButton(const char* objectName, const QString& iconPath,
                             const QString& toolTip)
{
    // The text stays empty, which leaves the tool tip to say in words what the icon means.
    QPushButton* button = newButton(objectName, {});
    button->setFlat(true);
    button->setIcon(QIcon(iconPath));
    button->setIconSize({16, 16});
    button->setToolTip(toolTip);
    return button;
}

QLabel* newHeading(const char* objectName, const QString& text)
{
    auto* label = named<QLabel>(objectName, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QSpinBox* newSideBox(const char* objectName)
{
    constexpr int Digits = 5;
    constexpr int RoomForArrows = 40;

    auto* box = named<QSpinBox>(objectName);
    // The minimum of 1 keeps a zero height out of the aspect, which is width divided by height.
    box->setRange(1, LongestSide);
    box->setSuffix(CanvasSettingsDialog::tr(" px"));
    const QFontMetrics metrics = box->fontMetrics();
    // Room for "10000 px": five times the width of a zero, the translated suffix, and 40 pixels
    // for the arrows.
    box->setMinimumWidth(Digits * metrics.horizontalAdvance(u'0')
                         + metrics.horizontalAdvance(box->suffix()) + RoomForArrows);
    return box;
}

} // namespace

CanvasSettingsDialog::CanvasSettingsDialog(QDialog* dialog)
    : buttonBox(
        named<QDialogButtonBox>("buttonBox", QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    dialog->setObjectName("CanvasSettingsDialog");
    dialog->setWindowTitle(tr("Canvas Settings"));

    auto* topRow = new QHBoxLayout;
    topRow->addLayout(createPreview());
    // The stretch of 1 gives the read-outs whatever width the preview leaves over when a group
    // below is wider than the top row.
    topRow->addWidget(createReadOuts(), 1);

    // Passing the dialog installs the layout on it, so that each widget added below, even one in a
    // nested layout, becomes its child.
    auto* layout = new QVBoxLayout(dialog);
    // Holds the dialog at the layout's size hint: the user cannot resize it, but it follows when
    // its contents need more or less room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(topRow);
    layout->addWidget(createBackgroundGroup());
    layout->addWidget(createSizeGroup());
    layout->addWidget(buttonBox);
}

QLayout* CanvasSettingsDialog::createPreview()
{
    previewWidget = named<PreviewWidget>("previewWidget");
    rotateLeftButton =
        newRotateButton("rotateLeftButton", QStringLiteral(":/images/rotate_anti_clockwise.png"),
                        tr("Rotate Left"));
    rotateRightButton = newRotateButton(
        "rotateRightButton", QStringLiteral(":/images/rotate_clockwise.png"), tr("Rotate Right"));

    auto* grid = new QGridLayout;
    // The preview spans both columns, and the buttons below are aligned towards the line between
    // them, so they meet under its middle.
    grid->addWidget(previewWidget, 0, 0, 1, 2);
    grid->addWidget(rotateLeftButton, 1, 0, Qt::AlignRight);
    grid->addWidget(rotateRightButton, 1, 1, Qt::AlignLeft);
    return grid;
}

QGroupBox* CanvasSettingsDialog::createReadOuts()
{
    webEmailDesc = named<QPlainTextEdit>("webEmailDesc");
    webEmailDesc->setReadOnly(true);
    // The cast avoids mixing two enumeration types in one expression; setFrameStyle() takes an int
    // anyway.
    webEmailDesc->setFrameStyle(int(QFrame::NoFrame) | QFrame::Plain);
    // From here on the text box is made to look and act like a label: the group's background shows
    // through, and it takes neither focus nor a context menu.
    webEmailDesc->viewport()->setAutoFillBackground(false);
    webEmailDesc->document()->setDocumentMargin(0);
    webEmailDesc->setFocusPolicy(Qt::NoFocus);
    webEmailDesc->setContextMenuPolicy(Qt::NoContextMenu);
    webEmailDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two lines of text and 4 pixels to spare. With the scroll bar off, nothing would show that a
    // third line exists.
    webEmailDesc->setFixedHeight(2 * webEmailDesc->fontMetrics().lineSpacing() + 4);

    photoQualityLabel = named<QLabel>("photoQualityLabel");
    photoQualityLabel->setToolTip(tr("To change units, right-click the mouse"));

    auto* group = named<QGroupBox>("groupBox_3");
    auto* column = new QVBoxLayout(group);
    column->addWidget(newHeading("label_2", tr("Web/email: ")));
    column->addWidget(webEmailDesc);
    column->addWidget(newHeading("label_3", tr("Photo quality print: ")));
    column->addWidget(photoQualityLabel);
    column->addStretch();
    return group;
}

QGroupBox* CanvasSettingsDialog::createBackgroundGroup()
{
    // The second argument tells translators which of the two "Set..." buttons is meant, so that
    // each can have its own wording.
    setImagePushButton = newButton("setImagePushButton", tr("Set...", "Set Background Image"));
    clearImagePushButton = newButton("clearImagePushButton", tr("Clear", "Clear Background Image"));
    setColourPushButton = newButton("setColourPushButton", tr("Set...", "Set Background Colour"));

    auto* group = named<QGroupBox>("groupBox", tr("Set Background"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(named<QLabel>("label_7", tr("Use Image:")), 0, 0);
    grid->addWidget(setImagePushButton, 0, 1);
    grid->addWidget(clearImagePushButton, 0, 2);
    grid->addWidget(named<QLabel>("label_8", tr("Set Color:")), 1, 0);
    grid->addWidget(setColourPushButton, 1, 1);
    return group;
}

QGroupBox* CanvasSettingsDialog::createSizeGroup()
{
    megapixelsSlider = named<QSlider>("megapixelsSlider", Qt::Horizontal);
    // The values are steps, not megapixels; pixelsAtSliderValue() and sliderValueFor() convert
    // them, and share this maximum.
    megapixelsSlider->setRange(0, MegapixelsSliderMaximum);
    megapixelsSlider->setMinimumWidth(200);

    // As wide as its longest text, so that the slider keeps its length while it is dragged.
    megapixelsLabel = named<QLabel>("megapixelsLabel");
    // Measured in the user's language and the label's own font. The text is looked up under the
    // context "CanvasSettings", not the one that tr() uses here.
    megapixelsLabel->setMinimumWidth(megapixelsLabel->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("CanvasSettings", "%1 megapixels").arg("0.000000")));

    widthSpinBox = newSideBox("widthSpinBox");
    heightSpinBox = newSideBox("heightSpinBox");

    auto* group = named<QGroupBox>("groupBox_2", tr("Set Size"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(megapixelsSlider, 0, 0, 1, 2);
    grid->addWidget(megapixelsLabel, 0, 2);
    grid->addWidget(named<QLabel>("width_label", tr("Width:")), 1, 0);
    grid->addWidget(widthSpinBox, 1, 1);
    grid->addWidget(named<QLabel>("label_12", tr("Height:")), 2, 0);
    grid->addWidget(heightSpinBox, 2, 1);
    // The spare width goes to the middle column, and so to the slider and the side boxes rather
    // than to the labels.
    grid->setColumnStretch(1, 1);
    return group;
}
