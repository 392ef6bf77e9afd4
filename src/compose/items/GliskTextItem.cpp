#include "compose/items/GliskTextItem.h"

#include "compose/ItemScene.h"
#include "compose/items/ItemHandle.h"
#include "compose/output/GliskObject.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

/// In item units: 32 points at 72 dots per inch. A size in points would follow the screen.
constexpr int FontSize = 32;
constexpr int FirstTextWidth = 5 * FontSize;
/// A new text is shown unscaled on a canvas of this width.
constexpr qreal UnscaledCanvasWidth = 800;

} // namespace

GliskTextItem::GliskTextItem(ItemScene* scene)
    : GliskItem(this, scene)
{
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    document()->setDefaultTextOption(option);

    setPlainText(tr("Write text here", "default contents of new text item"));
    setFontKeepingSize(QApplication::font());
    setTextWidth(FirstTextWidth);
    setDefaultTextColor(Qt::black);

    const qreal scale = GliskObject::instance()->canvasRect().width() / UnscaledCanvasWidth;
    scaleBy(scale, scale);
    makeInteractive();
    placeInView();
}

GliskTextItem::GliskTextItem(const GliskTextItem& other)
    : QGraphicsTextItem(nullptr)
    , GliskItem(this, other.itemScene())
{
    setDocument(other.document()->clone(this));
    setTextWidth(other.textWidth());
    setDefaultTextColor(other.defaultTextColor());

    makeInteractive();
    placeLike(other);
}

GliskTextItem::~GliskTextItem()
{
    qApp->removeEventFilter(this);
}

void GliskTextItem::makeInteractive()
{
    setFlags(flags() | ItemIsMovable | ItemIsFocusable);
    setAcceptedMouseButtons(Qt::LeftButton);

    addHandle<WidthItemHandle>();
    addHandle<RotateItemHandle>();
    addHandle<DragItemHandle>();
    addHandle<ScaleItemHandle>();

    // The base class connected first, so its bounding rectangle is up to date by then.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { geometryChanged(); });
}

void GliskTextItem::setFontKeepingSize(QFont font)
{
    font.setPixelSize(FontSize);
    // Hinting and coloured fringes suit one screen at one size, not a picture.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    setFont(font);
}

QRectF GliskTextItem::itemRect() const
{
    return QGraphicsTextItem::boundingRect();
}

void GliskTextItem::resizeWidthTo(QPointF scenePoint)
{
    setTextWidth(std::max(mapFromScene(scenePoint).x(), 0.0));
    selectAndFocus();
}

bool GliskTextItem::isEditable() const
{
    return textInteractionFlags() != Qt::NoTextInteraction;
}

QVariant GliskTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return GliskItem::itemChange(change, value);
}

qreal GliskTextItem::canvasScaleFactor(const QRect& newCanvas, const QRect& oldCanvas) const
{
    return qreal(newCanvas.width()) / oldCanvas.width();
}

void GliskTextItem::keyPressEvent(QKeyEvent* event)
{
    // Pasted formatting would bring sizes that follow the screen, and fonts and colours that the
    // property panel cannot change.
    if (isEditable() && event->matches(QKeySequence::Paste))
        textCursor().insertText(QApplication::clipboard()->text());
    else
        QGraphicsTextItem::keyPressEvent(event);
}

void GliskTextItem::focusInEvent(QFocusEvent* event)
{
    QGraphicsTextItem::focusInEvent(event);
    qApp->installEventFilter(this);
}

void GliskTextItem::focusOutEvent(QFocusEvent* event)
{
    QGraphicsTextItem::focusOutEvent(event);
    qApp->removeEventFilter(this);
}

bool GliskTextItem::eventFilter(QObject* watched, QEvent* event)
{
    const bool isShortcut =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::Shortcut;
    const bool isUnwanted =
        (isShortcut && isEditable()) || event->type() == QEvent::GraphicsSceneContextMenu;
    if (!isUnwanted || qobject_cast<QGraphicsView*>(watched))
        return false;

    event->accept();
    return true;
}
