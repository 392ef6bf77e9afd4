#pragma once

#include <QFontComboBox>

/// A font box that cuts a long name short to fit its field, so that the start of the name shows
/// and not its end.
class TruncatedFontComboBox : public QFontComboBox {
    Q_OBJECT

public:
    explicit TruncatedFontComboBox(QWidget* parent = nullptr);

    /// Use these in place of the current font, which Qt names after the shortened text.
    QFont chosenFont() const { return {itemText(currentIndex())}; }
    void chooseFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMaxLength();
};
