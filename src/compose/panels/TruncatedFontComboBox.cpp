#include "compose/panels/TruncatedFontComboBox.h"

#include <QLineEdit>

#include <algorithm>

namespace {

/// A line edit's own default.
constexpr int Unlimited = 32767;
/// The box asks for room for this many letters, however long the longest name is.
constexpr int LettersOfRoom = 10;

/// The length of the shortest proper prefix of the name that fills the width, if there is one.
int lengthThatFills(const QString& name, int width, const QFontMetrics& metrics)
{
    const int surelyFitting = width / std::max(metrics.maxWidth(), 1);
    for (int length = std::max(surelyFitting, 1); length < name.size(); ++length) {
        if (metrics.horizontalAdvance(name, length) >= width)
            return length;
    }
    return Unlimited;
}

} // namespace

TruncatedFontComboBox::TruncatedFontComboBox(QWidget* parent)
    : QFontComboBox(parent)
{
    // Return on a shortened name must not add it to the list as a font.
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(LettersOfRoom);
    updateMaxLength();
}

void TruncatedFontComboBox::chooseFont(const QFont& font)
{
    if (const int index = findText(font.family()); index >= 0)
        setCurrentIndex(index);
    else
        setCurrentFont(font);
}

void TruncatedFontComboBox::resizeEvent(QResizeEvent* event)
{
    QFontComboBox::resizeEvent(event);
    updateMaxLength();
}

void TruncatedFontComboBox::changeEvent(QEvent* event)
{
    QFontComboBox::changeEvent(event);
    updateMaxLength();
}

void TruncatedFontComboBox::updateMaxLength()
{
    QLineEdit* field = lineEdit();
    const QFontMetrics metrics = field->fontMetrics();

    int limit = Unlimited;
    for (int index = 0; index < count(); ++index)
        limit = std::min(limit, lengthThatFills(itemText(index), field->width(), metrics));
    if (limit == field->maxLength())
        return;

    field->setMaxLength(limit);
    // What an earlier, tighter limit cut off does not come back by itself.
    field->setText(itemText(currentIndex()));
    field->setCursorPosition(0);
}
