#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;

/// Edits AppPreferences. A colour shows on the canvas as soon as it is picked, and goes back to
/// what it was unless the dialog is accepted.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent);

    void done(int result) override;

private:
    QGroupBox* createOptionsGroup();
    QGroupBox* createColoursGroup();
    void restoreDefaults();

    QCheckBox* m_persistOptions;
    QCheckBox* m_useTabletPressure;
};
