/*
 * Builds the bare rows, pages and separators from which option panels are put together.
 */
#include "tools/options/OptionRow.h"

#include <QFrame>
#include <QHBoxLayout>

QWidget* newOptionRow(std::initializer_list<QWidget*> pieces)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    // Adding a piece makes the row its parent, so the row deletes it.
    for (QWidget* piece : pieces)
        layout->addWidget(piece);
    return row;
}

QWidget* newOptionsPage(const char* objectName, std::initializer_list<QWidget*> pieces)
{
    QWidget* page = newOptionRow(pieces);
    page->setObjectName(objectName);
    // The cast relies on newOptionRow() using a QHBoxLayout.
    static_cast<QHBoxLayout*>(page->layout())->addStretch(1);
    return page;
}

QFrame* newVerticalSeparator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Raised);
    return line;
}
