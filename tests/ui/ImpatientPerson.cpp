/*
 * Plays a person who clicks, drags, types, drops and opens things in no sensible order. The
 * constructor writes a set of photos, spreads the weighted moves over one list and registers the
 * answers to dialogs that nobody else answers. Each call of act then draws a move, runs it and
 * lets the pending events through. The moves share one generator, the pointer position and the
 * state of the mouse button, so a button pressed in one move can stay down through later ones.
 */
#include "ImpatientPerson.h"

#include "compose/GliskWidget.h"
#include "compose/items/CutoutItem.h"
#include "fixtures/Files.h"
#include "fixtures/Pictures.h"
#include "fixtures/WaitUntil.h"
#include "model/commands/KestrixThread.h"
#include "ui/ImageView.h"

#include <QComboBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include <iostream>

namespace {

/// With enough grain to fall into many segments.
QImage grainyPhoto(QSize size, QRandomGenerator& dice)
{
    QImage photo = discOnPlainGround(size);
    QPainter painter(&photo);
    // One fleck for every 200 pixels: 96 for 160 by 120, 3 for 300 by 2, and none for a single
    // pixel, which stays plain.
    for (int fleck = 0; fleck < size.width() * size.height() / 200; ++fleck) {
        painter.fillRect(dice.bounded(size.width()), dice.bounded(size.height()), 6, 4,
                         QColor::fromRgba(dice.generate()));
    }
    return photo;
}

bool isWorkable(const QWidget* widget)
{
    // Hidden or disabled widgets are left out because a person couldn't reach them, though code
    // still could.
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    // A button's menu would wait for a choice.
    if (const auto* button = qobject_cast<const QToolButton*>(widget))
        return !button->menu();
    return widget->inherits("QAbstractButton") || widget->inherits("QAbstractSlider")
        || widget->inherits("QComboBox");
}

} // namespace

ImpatientPerson::ImpatientPerson(const WindowBench& bench, DialogAnswers& dialogs, QString folder,
                                 quint32 seed)
    : m_bench(bench)
    , m_folder(std::move(folder))
    , m_dice(seed)
{
    // The last two sizes are the extremes: a strip two pixels high and a single pixel.
    for (const QSize size :
         {QSize(160, 120), {97, 211}, {400, 300}, {640, 480}, {300, 2}, {1, 1}}) {
        // The name is the pixel count, 19200 for the first. The counts must differ from size to
        // size, or one photo would overwrite another.
        m_photos.append(m_folder + QString("/photo%1.png").arg(size.width() * size.height()));
        EXPECT_TRUE(grainyPhoto(size, m_dice).save(m_photos.last()));
    }
    for (const Move& move : maskingMoves() + composingMoves() + fileMoves() + otherMoves())
        m_moves += QList<Move>(move.weight, move);
    // The registered function points at this person, so no dialog may need an answer from it after
    // the person is gone.
    dialogs.otherwise([this](QDialog& dialog) { answer(dialog); });
}

void ImpatientPerson::act()
{
    const Move move = oneOf(m_moves);
    // The flush of endl matters: the name has to be out before the move can crash.
    std::cout << move.name << std::endl;
    move.make();
    QCoreApplication::processEvents();
    // Objects given to deleteLater are not freed by processEvents when no event loop is running
    // here, so their deletion is forced. Otherwise their files would still be open when the state
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<ImpatientPerson::Move> ImpatientPerson::maskingMoves()
{
    const WindowActions& actions = m_bench.actions();
    return {
        {30, "drag", [this] { drag(); }},
        {3, "hold the button", [this] { moveMouse(true); }},
        {3, "let the button go", [this] { moveMouse(false); }},
        {10, "brush key",
         [this] {
             // The key is drawn anew for each move, and F stands twice, so it gets two presses out
             // of nine.
             pressOneOf({"F", "F", "E", "R", "T", "[", "]", "O", "Esc"});
         }},
        {6, "undo", [&] { choose(actions.undo); }},
        {3, "redo", [&] { choose(actions.redo); }},
        {5, "cancel", [&] { choose(actions.cancel); }},
        {1, "revert",
         [&] {
             choose(oneOf<QAction*>({actions.revert, actions.revertAll}));
         }},
        {5, "finish", [&] { choose(actions.finish); }},
    };
}

QList<ImpatientPerson::Move> ImpatientPerson::composingMoves()
{
    const WindowActions& actions = m_bench.actions();
    // The inner function copies the keys, since the list passed in is gone when the move is made.
    // With no cut-out to pick, the key is pressed all the same and goes to whatever is there.
    const auto withCutout = [this](const QStringList& keys) {
        return [this, keys] {
            pickACutout();
            pressOneOf(keys);
        };
    };
    return {
        {5, "edit again", withCutout({"Ctrl+E"})},
        {2, "delete or clone a cut-out", withCutout({"Del", "Del", "Ctrl+X"})},
        {3, "item key",
         [this] {
             pressOneOf({"Del", "Ctrl+X", "Ctrl+F", "Ctrl+B", "Left"});
         }},
        {2, "add words",
         [&] {
             choose(oneOf<QAction*>({actions.addText, actions.addSpeechBubble}));
         }},
        {1, "canvas settings or preview",
         [&] {
             choose(oneOf<QAction*>({actions.canvasSettings, actions.previewResult}));
         }},
        {1, "new composition", [&] { choose(actions.newComposition); }},
    };
}

QList<ImpatientPerson::Move> ImpatientPerson::fileMoves()
{
    const WindowActions& actions = m_bench.actions();
    return {
        {5, "open",
         [&] {
             choose(oneOf<QAction*>({actions.open, actions.newCutout, actions.addCutout}));
         }},
        {3, "drop", [this] { dropAPhoto(); }},
        {1, "close",
         [&] {
             choose(oneOf<QAction*>({actions.closePicture, actions.discardCutout}));
         }},
        {1, "export",
         [&] {
             choose(oneOf<QAction*>({actions.exportPicture, actions.exportPictureAs}));
         }},
    };
}

QList<ImpatientPerson::Move> ImpatientPerson::otherMoves()
{
    // For the tab, below(3) / 2 turns 0 and 1 into 0 and 2 into 1, so the first tab is clicked
    // twice as often as the second.
    return {
        {3, "tab", [this] { m_bench.clickTab(below(3) / 2); }},
        {2, "zoom",
         [this] {
             pressOneOf({"Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+1"});
         }},
        {6, "any control", [this] { workAControl(); }},
        {1, "preferences", [this] { choose(m_bench.actions().preferences); }},
        {12, "wait for one command", [this] { waitForOneCommand(); }},
        {6, "wait for the engine", [this] { m_bench.settle(); }},
    };
}

void ImpatientPerson::answer(QDialog& dialog)
{
    // The engine and downloads don't stand still while a question is read.
    if (below(3) == 0)
        waitForOneCommand();
    // While a photo that has just arrived waits for the engine, dialogs are disabled with the
    // window.
    EXPECT_TRUE(waitUntil([&dialog] { return dialog.isEnabled(); }));

    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A message box is answered through one of its real buttons, so the text and the choice
        // can be printed before the click takes effect.
        QAbstractButton* button = oneOf(box->buttons());
        std::cout << "  " << qPrintable(box->text().simplified() + ' ' + button->text())
                  << std::endl;
        button->click();
    } else if (!files || below(8) == 0) {
        // A file dialog gets here one time in eight and is then always rejected, since accepting
        // it without a name would mean nothing. Other dialogs are accepted or rejected with equal
        // chance.
        dialog.done(!files && below(2) == 0 ? QDialog::Accepted : QDialog::Rejected);
    } else if (files->acceptMode() == QFileDialog::AcceptOpen) {
        DialogAnswers::enterName(*files, oneOf(m_photos));
    } else {
        // The rising number gives each export a name of its own, and the leading slash joins it to
        // the folder.
        const QString name = QString("/export%1.").arg(++m_exportCount);
        DialogAnswers::enterName(*files, m_folder + name + oneOf<QString>({"png", "jpg"}));
    }
}

void ImpatientPerson::choose(QAction* action) const
{
    // Triggering an action works even while its window is disabled, which no person could do, so
    // that case is skipped.
    if (m_bench.window().isEnabled())
        action->trigger();
}

void ImpatientPerson::pressOneOf(const QStringList& keys)
{
    m_bench.press(oneOf(keys));
}

void ImpatientPerson::moveMouse(bool withButtonDown)
{
    QWindow* window = m_bench.window().windowHandle();
    const auto modifiers = below(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    const QRect page = m_bench.window().imageView()->geometry();
    m_pointer = page.topLeft() + QPoint(below(page.width()), below(page.height()));
    // Aiming happens only while the button is up, so a press may land on an item while the rest of
    // the drag goes anywhere on the page.
    if (!m_buttonDown && below(2) == 0)
        aimAtAnItem();

    // The move comes first, so that the press or release below happens where the pointer already
    // is.
    QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, modifiers, m_pointer);
    // Stores the new state and sends an event only if it differs from the old one. The calls true,
    // true, false give one press and one release.
    if (std::exchange(m_buttonDown, withButtonDown) != withButtonDown) {
        QTest::mouseEvent(withButtonDown ? QTest::MousePress : QTest::MouseRelease, window,
                          Qt::LeftButton, modifiers, m_pointer);
    }
}

void ImpatientPerson::drag()
{
    // Makes one to three moves with the button down. The release then moves to yet another point.
    // If an earlier move left the button down, this carries on that drag without a new press.
    for (int leg = below(3); leg >= 0; --leg)
        moveMouse(true);
    moveMouse(false);
}

/// Handles are too small to be hit by chance.
void ImpatientPerson::aimAtAnItem()
{
    const GliskWidget* view = m_bench.window().composeView();
    const QList<QGraphicsItem*> items = view->items(view->viewport()->rect());
    if (!view->isVisible() || items.isEmpty())
        return;
    // An item that is only partly in view can have its middle outside. The random point chosen
    // before then stays.
    const QPoint middle = view->mapFromScene(oneOf(items)->sceneBoundingRect().center());
    if (view->viewport()->rect().contains(middle))
        m_pointer = view->viewport()->mapTo(&m_bench.window(), middle);
}

void ImpatientPerson::pickACutout()
{
    const QList<CutoutItem*> cutouts = WindowBench::placedCutouts();
    if (cutouts.isEmpty() || !m_bench.window().isEnabled())
        return;
    m_bench.window().imageView()->showViewTab(ViewTab::Compose);
    oneOf(cutouts)->setSelectedExclusive(true);
    // Lets whatever the selection has posted be handled before the key that follows.
    QCoreApplication::processEvents();
}

void ImpatientPerson::dropAPhoto()
{
    QMimeData data;
    const QString photo = oneOf(m_photos);
    // The three ways are equally likely: a third are pixels, and the rest is split evenly between
    // a local file and a download.
    if (below(3) == 0)
        data.setImageData(QImage(photo));
    else if (below(2) == 0)
        data.setUrls({QUrl::fromLocalFile(photo)});
    else
        data.setUrls({m_server.serve("/photo.png", "image/png", contentOf(photo))});
    m_bench.drop(data);
}

void ImpatientPerson::workAControl()
{
    QList<QWidget*> controls = m_bench.window().findChildren<QWidget*>();
    controls.removeIf(std::not_fn(isWorkable));
    if (controls.isEmpty())
        return;

    QWidget* control = oneOf(controls);
    // Printed before the control is worked, since the move's own name doesn't tell which one it
    // was.
    std::cout << "  " << control->metaObject()->className() << ' '
              << qPrintable(control->property("text").toString()) << std::endl;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        slider->setValue(m_dice.bounded(slider->minimum(), slider->maximum() + 1));
    else
        QTest::keyClick(control, oneOf<Qt::Key>({Qt::Key_Up, Qt::Key_Down}));
}

void ImpatientPerson::waitForOneCommand() const
{
    const KestrixThread* engine = KestrixThread::instance();
    // The spy exists before the first check, so a command that finishes in between is not missed.
    // An idle engine ends the wait at once, as no command may ever come.
    const QSignalSpy finished(engine, &KestrixThread::commandFinished);
    EXPECT_TRUE(waitUntil([&] { return engine->isIdle() || !finished.isEmpty(); }));
}
