#pragma once

#include <QFontComboBox>

/// A font box that cuts a long name short to fit its field, so that the start of the name shows
/// and not its end.
class TruncatedFontComboBox : public QFontComboBox {
    Q_OBJECT

public:
    explicit TruncatedFontComboBox(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMaxLength();
};
