#pragma once

#include <QCoreApplication>

class PreviewWidget;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;

/// The form of CanvasSettings: its controls and their layout, without behaviour. The dialog owns
/// the controls, whose object names are those of the fields.
class CanvasSettingsDialog {
    Q_DECLARE_TR_FUNCTIONS(CanvasSettingsDialog)

public:
    explicit CanvasSettingsDialog(QDialog* dialog);

    PreviewWidget* previewWidget = nullptr;
    QPushButton* rotateLeftButton = nullptr;
    QPushButton* rotateRightButton = nullptr;
    QPlainTextEdit* webEmailDesc = nullptr;
    QLabel* photoQualityLabel = nullptr;
    QPushButton* setImagePushButton = nullptr;
    QPushButton* clearImagePushButton = nullptr;
    QPushButton* setColourPushButton = nullptr;
    QSlider* megapixelsSlider = nullptr;
    QLabel* megapixelsLabel = nullptr;
    QSpinBox* widthSpinBox = nullptr;
    QSpinBox* heightSpinBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

private:
    QLayout* createPreview();
    QGroupBox* createReadOuts();
    QGroupBox* createBackgroundGroup();
    QGroupBox* createSizeGroup();
};
