/*
 * Takes one snapshot of the composition while the dialog is built and shows it unscaled in a
 * scroll area above a Close button. The window's geometry lives in a variable shared by all these
 * dialogs, written when one hides and read when one is shown, so it lasts until the program ends.
 */
#include "compose/output/FinalImagePreviewDialog.h"

#include "compose/output/FinalImageAssembler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <numeric>

namespace {

constexpr QSize FirstSize(200, 200);

QRect lastGeometry;

/// A window that is smaller than the picture shows its middle, where the subject usually is.
void keepToTheMiddle(QScrollBar* bar)
{
    // The range changes with the size of the window, so the bar is centred anew each time: a range
    // of 0 to 300 puts it at 150.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int minimum, int maximum) {
        bar->setValue(std::midpoint(minimum, maximum));
    });
}

} // namespace

FinalImagePreviewDialog::FinalImagePreviewDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("Preview", "Title of Preview Window"));
    resize(FirstSize);

    auto* picture = new QLabel;
    picture->setPixmap(FinalImageAssembler::snapshot());
    auto* scrollArea = new QScrollArea;
    keepToTheMiddle(scrollArea->horizontalScrollBar());
    keepToTheMiddle(scrollArea->verticalScrollBar());
    scrollArea->setWidget(picture);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollArea->setBackgroundRole(QPalette::Dark);

    auto* closeButton = new QPushButton(tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(8, 8, 8, 8);
    buttonRow->addWidget(closeButton, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(scrollArea);
    layout->addLayout(buttonRow);
}

void FinalImagePreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Invalid until a dialog has been hidden; the first one keeps the size set in the constructor.
    if (lastGeometry.isValid())
        setGeometry(lastGeometry);
}

void FinalImagePreviewDialog::hideEvent(QHideEvent* event)
{
    lastGeometry = geometry();
    QDialog::hideEvent(event);
}
