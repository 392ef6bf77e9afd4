/*
 * Lays the canvas, a welcome panel and two scroll bars over one another in a single grid cell. The
 * canvas owns the scroll position: a moved bar calls its scrollTo(), the canvas answers with
 * viewChanged(), and followCanvas() sets both bars from the geometry with their signals blocked,
 * so that the circle ends there.
 */
#include "ui/canvas/VdWorkspace.h"

#include "document/ImageIntake.h"
#include "model/ZoModel.h"
#include "support/Look.h"
#include "support/RunMode.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

void showScrolling(QScrollBar* bar, int position, int range, int page)
{
    // Without this, setRange() or setValue() could emit valueChanged() and scroll the canvas while
    // the bars are only half updated.
    const QSignalBlocker silence(bar);
    // The range comes before the value because setValue() clamps to it.
    bar->setRange(0, range);
    bar->setPageStep(page);
    bar->setValue(position);
    bar->setVisible(range > 0);
}

QLabel* createLabel(const QString& text, const char* styleName)
{
    auto* label = new QLabel(text);
    label->setObjectName(styleName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

VdWorkspace::VdWorkspace(QWidget* parent)
    : QWidget(parent)
    , m_canvas(new ZoZoomWidget)
    , m_welcome(createWelcome())
    , m_horizontalBar(createScrollBar(Qt::Horizontal))
    , m_verticalBar(createScrollBar(Qt::Vertical))
{
    setAcceptDrops(true);
    setFocusProxy(m_canvas);

    // The bars lie over the canvas's margin, so that their coming and going never resizes it.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    // Added first, so that the other widgets are stacked above the canvas.
    layout->addWidget(m_canvas, 0, 0);
    layout->addWidget(m_welcome, 0, 0, Qt::AlignCenter);
    layout->addWidget(m_horizontalBar, 0, 0, Qt::AlignBottom);
    layout->addWidget(m_verticalBar, 0, 0, Qt::AlignRight);

    connect(m_canvas, &ZoZoomWidget::viewChanged, this, &VdWorkspace::followCanvas);
    connect(ZoModel::instance(), &ZoModel::brushSizeSliderMoved, this,
            &VdWorkspace::showBrushBeingChangedBySlider);
    // No viewChanged() has arrived yet, so the bars and the welcome panel get their first state
    // here.
    followCanvas();
}

void VdWorkspace::showBrushBeingChangedBySlider()
{
    const CanvasGeometry& view = m_canvas->view();
    // Only the visible part counts: in a view 400 wide, a picture from -624 to 376 shows 0 to 376,
    // so the ring lands at 188.
    m_canvas->moveBrushOutline((view.pictureRect() & view.viewRect()).center());
}

void VdWorkspace::changeEvent(QEvent* event)
{
    // The welcome panel's visibility depends on isEnabled(), so it is worked out again when that
    // changes.
    if (event->type() == QEvent::EnabledChange)
        followCanvas();
    QWidget::changeEvent(event);
}

void VdWorkspace::dragEnterEvent(QDragEnterEvent* event)
{
    acceptImageDrag(event);
}

void VdWorkspace::dropEvent(QDropEvent* event)
{
    receiveDroppedImages(event);
}

QWidget* VdWorkspace::createWelcome()
{
    if (isHosted())
        return createLabel(tr("The host application has not handed over a picture."), "Hint");

    auto* picture = new QLabel;
    picture->setPixmap(screenPixmap(":/images/drop_photo.png"));

    auto* open = new QPushButton(tr("Open a Photo..."));
    // A click then leaves the keyboard focus where it is.
    open->setFocusPolicy(Qt::NoFocus);
    makeProminent(open);
    connect(open, &QPushButton::clicked, this, &VdWorkspace::openRequested);

    auto* welcome = new QFrame;
    welcome->setObjectName("Welcome");
    auto* layout = new QVBoxLayout(welcome);
    layout->setSpacing(8);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(createLabel(tr("Drop a photo here"), "Title"));
    layout->addWidget(createLabel(
        tr("Brush away its background, then compose\nwhat is left into a new picture."), "Hint"));
    layout->addSpacing(14);
    layout->addWidget(open, 0, Qt::AlignCenter);
    return welcome;
}

QScrollBar* VdWorkspace::createScrollBar(Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
        // Both values are sent whichever bar moved, since scrollTo() takes a whole position.
        m_canvas->scrollTo({m_horizontalBar->value(), m_verticalBar->value()});
    });
    return bar;
}

void VdWorkspace::followCanvas()
{
    const CanvasGeometry& view = m_canvas->view();
    showScrolling(m_horizontalBar, view.scrollPosition().x(), view.scrollRange().x(), width());
    showScrolling(m_verticalBar, view.scrollPosition().y(), view.scrollRange().y(), height());
    // The window is disabled between one photo and the next, which is no time to ask for one.
    m_welcome->setVisible(!m_canvas->hasPicture() && isEnabled());
}
