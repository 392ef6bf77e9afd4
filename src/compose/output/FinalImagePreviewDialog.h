#pragma once

#include <QDialog>

/// Shows the final picture as it is when the dialog is built, at its real size. Each preview opens
/// where the previous one closed.
class FinalImagePreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit FinalImagePreviewDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
