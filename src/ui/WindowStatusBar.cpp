/*
 * Shows a hint for the current brush, what the engine is doing, and the size and zoom of the
 * picture. Everything is driven by signals: a started command sets the label and shows the
 * progress bar, and an emptied queue or a completed closure clears them again. The constructor
 * connects first and then calls the same functions once for the opening state, except for the
 * hint, which stays empty until the tool first changes. The model, the engine and the view must
 * exist before it is made.
 */
#include "ui/WindowStatusBar.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "support/Desktop.h"
#include "support/RunMode.h"
#include "tools/ZoTool.h"
#include "tools/options/ViewOptions.h"
#include "ui/ImageView.h"
#include "ui/canvas/VdWorkspace.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTextDocumentFragment>

WindowStatusBar::WindowStatusBar(const ImageView* imageView, ViewOptions* viewOptions)
    : m_toolHint(new QLabel)
    , m_activity(new QLabel)
    , m_progress(new QProgressBar)
{
    setSizeGripEnabled(false);
    // With the width ignored, a long hint is cut off instead of forcing the window wider. The
    // stretch of 1 below gives it the room that the permanent widgets leave.
    m_toolHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_activity->setObjectName("Activity");
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(140, 6);

    auto* measures = new QLabel;
    viewOptions->addWidget(measures);
    addWidget(m_toolHint, 1);
    addPermanentWidget(m_activity);
    addPermanentWidget(m_progress);
    addPermanentWidget(viewOptions);

    const ZoZoomWidget* canvas = imageView->workspace()->canvas();
    // A picture of 1200 by 800 at a zoom of 0.333 reads "1200 × 800 pixels at 33%". The options
    // are hidden on the compose tab and while there is no picture, so both signals below lead
    // here.
    const auto showMeasures = [imageView, canvas, viewOptions, measures] {
        const CanvasGeometry& view = canvas->view();
        measures->setText(tr("%1 × %2 pixels at %3%")
                              .arg(view.pictureSize().width())
                              .arg(view.pictureSize().height())
                              .arg(qRound(view.zoom() * 100)));
        viewOptions->setVisible(canvas->hasPicture() && imageView->isCurrentTabIn(ViewTab::Cutout));
    };
    connect(canvas, &ZoZoomWidget::viewChanged, measures, showMeasures);
    connect(imageView, &ImageView::viewTabChanged, measures, showMeasures);
    showMeasures();

    connect(ZoModel::instance(), &ZoModel::toolChanged, this, &WindowStatusBar::showTool);
    followEngine();
    // Hides the progress bar, which would otherwise show from the start, and also catches an
    // engine that died before the connections were made.
    showRest();
}

void WindowStatusBar::followEngine()
{
    const KestrixThread* engine = KestrixThread::instance();
    connect(engine, &KestrixThread::commandStarted, this, &WindowStatusBar::showCommand);
    // The bar keeps its default range of 0 to 100, so the progress has to arrive as a percentage.
    connect(engine, &KestrixThread::commandProgress, m_progress, &QProgressBar::setValue);
    // This text stays until the next command starts or the engine comes to rest.
    connect(engine, &KestrixThread::commandCancelling, this,
            [this] { m_activity->setText(tr("Cancelling...")); });
    connect(engine, &KestrixThread::queueEmptied, this, &WindowStatusBar::showRest);
    connect(engine, &KestrixThread::closureComplete, this, &WindowStatusBar::showRest);
    // Later, so that the queue is not kept waiting for the message to be dismissed.
    connect(engine, &KestrixThread::deadLibrary, this,
            [this](KestrixCommand* /*command*/, const QString& reason) {
                // `reason` is captured by value, since the reference is no longer valid when the
                // queued call runs.
                QMetaObject::invokeMethod(
                    this, [this, reason] { reportDeadEngine(reason); }, Qt::QueuedConnection);
            });
}

void WindowStatusBar::showTool(const ZoTool* tool)
{
    // No tool, or one without a brush, clears the hint.
    const QString help = tool && tool->usesBrush() ? tool->action()->toolTip() : QString();
    // Tool tips may contain markup: "<b>Keep</b> this" becomes "Keep this".
    m_toolHint->setText(QTextDocumentFragment::fromHtml(help).toPlainText());
}

void WindowStatusBar::showCommand(const KestrixCommand* command)
{
    m_activity->setText(command->label());
    // Reset before the bar is shown, or it would open with the value of the previous command.
    m_progress->setValue(0);
    m_progress->show();
}

void WindowStatusBar::showRest()
{
    // A dead engine is reported for as long as the bar is at rest, so the message outlasts the
    // warning box.
    m_activity->setText(KestrixThread::instance()->isEngineDead()
                            ? tr("The masking engine has stopped")
                            : QString());
    m_progress->hide();
}

void WindowStatusBar::reportDeadEngine(const QString& reason)
{
    const QString advice = isHosted()
        ? tr("Please quit and try again. The host's picture has not been changed.")
        : tr("Your composition is safe: export it, then start the program again.");
    // Both texts are filled in by one call, so a "%2" inside the reason is not taken for a
    // placeholder.
    showWarning(tr("The masking engine has stopped (%1), so photos can no longer be cut out.\n%2")
                    .arg(reason, advice));
}
