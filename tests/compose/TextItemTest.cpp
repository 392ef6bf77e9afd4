/*
 * Covers text fields and speech bubbles under real typing, clicking and dragging. A new field
 * takes the keyboard at once with its placeholder ready to be replaced; after that, a first click
 * selects and a further click edits. Several tests add an action on a plain letter to see whether
 * a key went to the text or to the shortcuts. The bubble tests follow the tip of the tail, which
 * is tied to a spot in the scene and not to the body.
 */
#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/Studio.h"
#include "compose/commands/ItemCommands.h"
#include "compose/items/SpeechBubbleItem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextCursor>

namespace {

bool isEditing(const TextFieldItem* text)
{
    // Both are needed: a selected field may have the focus without taking text.
    return text->hasFocus() && text->textInteractionFlags() == Qt::TextEditorInteraction;
}

QPointF newTailTip(const SpeechBubbleItem* bubble)
{
    const QRectF body = bubble->itemRect();
    // A new tail ends below the right edge of the body, one body height under its bottom: top + 2
    // * height.
    return bubble->mapToScene(body.right(), body.top() + 2 * body.height());
}

/// True for a tail that points down and to the right.
testing::AssertionResult tailEndsAt(const SpeechBubbleItem* bubble, QPointF tip)
{
    return isNear(bubble->mapToScene(bubble->shape()).boundingRect().bottomRight(), tip, 1);
}

TEST(TextField, TypingReplacesThePlaceholderAndFiresNoShortcut)
{
    Studio studio;
    // "cheese" holds the letter E three times, so this action would fire if the keys got past the
    // field.
    const QSignalSpy letter(studio.addAction("Erase", Qt::Key_E), &QAction::triggered);
    // Takes the focus away first, so adding the text has to bring it back for the typing to
    // arrive.
    studio.view->clearFocus();
    const TextFieldItem* text = studio.addText();
    EXPECT_EQ(text->toPlainText(), "Write text here");

    studio.type("cheese");
    studio.press(Qt::Key_Home);
    // Home and Delete act on the text and take away the "c". Ctrl+X stays in the field as well, so
    // no second item appears.
    studio.press(Qt::Key_Delete);
    studio.press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), "heese");
    EXPECT_EQ(GliskItem::allGraphicsItems().size(), 1);
    EXPECT_EQ(letter.count(), 0);

    studio.click({10, 10});
    // One click selects the field without editing it, so the next "e" belongs to the shortcut and
    // the text stays as it was.
    studio.click(scenePoint(text, &QRectF::center));
    studio.type("e");
    EXPECT_EQ(letter.count(), 1);
    EXPECT_EQ(text->toPlainText(), "heese");
}

TEST(TextField, AClickSelectsADragMovesAndOnlyAFurtherClickEdits)
{
    Studio studio;
    const TextFieldItem* text = studio.addText();
    const QPointF centre = scenePoint(text, &QRectF::center);
    studio.click({10, 10});
    EXPECT_FALSE(isEditing(text));

    studio.click(centre);
    EXPECT_TRUE(text->isSelected());
    EXPECT_FALSE(isEditing(text));

    const QPointF aside = centre + QPointF(50, 20);
    // A press on a selected field could begin an edit or a move; once the mouse has moved, it must
    // not end in editing.
    studio.drag(centre, aside);
    EXPECT_TRUE(isNear(scenePoint(text, &QRectF::center), aside));
    EXPECT_FALSE(isEditing(text));

    studio.click(aside);
    EXPECT_TRUE(isEditing(text));
}

TEST(TextField, TheWidthHandleRewrapsAndTheHandlesFollowTheText)
{
    Studio studio;
    const TextFieldItem* text = studio.addText();
    const auto corner = [text] { return scenePoint(text, &QRectF::topRight); };

    studio.drag(corner(), corner() + QPointF(100, 0));
    EXPECT_NEAR(text->textWidth(), 360, 1e-6);
    // The handles have to lie on the corners of the rewrapped text, whose height may have changed
    // with the width.
    EXPECT_TRUE(studio.handlePositions().contains(scenePoint(text, &QRectF::bottomRight)));

    // End drops the selection of the placeholder, so the typing below adds to it and makes the
    // text wrap.
    studio.press(Qt::Key_End);
    studio.type(" and a good deal more than fits on one line");
    EXPECT_TRUE(studio.handlePositions().contains(scenePoint(text, &QRectF::bottomRight)));

    // Dragging the right side far to the left stops the width at 0 instead of taking it below.
    studio.drag(corner(), {20, 100});
    EXPECT_EQ(text->textWidth(), 0);
}

TEST(TextField, PastedTextTakesTheLookOfTheField)
{
    Studio studio;
    const TextFieldItem* text = studio.addText();
    auto* clip = new QMimeData;
    clip->setText("Loud");
    // The clipboard offers a styled version beside the plain one, so a field that took the styled
    // one would show the 90 points below.
    clip->setHtml("<span style='font-size: 90pt'>Loud</span>");
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(clip);

    studio.press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(text->toPlainText(), "Loud");
    EXPECT_FALSE(text->textCursor().charFormat().hasProperty(QTextFormat::FontPointSize));
}

TEST(TextField, CanBeDeletedWhileItIsBeingEdited)
{
    Studio studio;
    const QSignalSpy letter(studio.addAction("Erase", Qt::Key_E), &QAction::triggered);
    studio.addBubble();
    studio.type("e");

    DeleteItemCommand().execute();

    studio.type("e");
    // The first "e" went into the bubble and the second fired the action, so deleting the item has
    // to give the keyboard back to the shortcuts.
    EXPECT_EQ(letter.count(), 1);
}

TEST(SpeechBubble, ACloneHasTheSameLookAndItsOwnText)
{
    Studio studio;
    SpeechBubbleItem* source = studio.addBubble();
    studio.type("hello");
    // Width and colours are changed from their defaults, so a clone that missed one of them would
    // differ.
    source->setTextWidth(300);
    source->setDefaultTextColor(Qt::blue);
    source->setBubbleColour(Qt::yellow);

    auto* clone = GliskItem::asSpeechBubbleItem(ItemController::instance()->cloneItem(source));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->toPlainText(), "hello");
    EXPECT_EQ(clone->itemRect(), source->itemRect());
    EXPECT_EQ(clone->font(), source->font());
    EXPECT_EQ(clone->defaultTextColor(), Qt::blue);
    EXPECT_EQ(clone->bubbleColour(), Qt::yellow);

    // The clone has the keyboard now. The source keeping its text and height shows that the two do
    // not share a document.
    studio.type("a reply that needs more than one line");
    EXPECT_EQ(source->toPlainText(), "hello");
    EXPECT_GT(clone->itemRect().height(), source->itemRect().height());
    // Qt repaints within boundingRect(), so it has to grow along with the text.
    EXPECT_TRUE(clone->boundingRect().contains(clone->itemRect()));
}

TEST(SpeechBubble, TheTailKeepsPointingAtItsSpotOfThePicture)
{
    Studio studio;
    SpeechBubbleItem* bubble = studio.addBubble();
    EXPECT_TRUE(tailEndsAt(bubble, newTailTip(bubble)));

    const QPointF tip(350, 280);
    studio.drag(newTailTip(bubble), tip);
    EXPECT_TRUE(tailEndsAt(bubble, tip));

    // The two corner drags change the body, and the tip has to stay where it was put in the scene.
    studio.drag(scenePoint(bubble, &QRectF::topLeft), {20, 20});
    studio.drag(scenePoint(bubble, &QRectF::bottomLeft), {10, 40});
    EXPECT_TRUE(tailEndsAt(bubble, tip));

    // Halfway between the middle of the body and the tip, so this click checks that the tail can
    // be hit.
    const QPointF onTail = (scenePoint(bubble, &QRectF::center) + tip) / 2;
    studio.click({390, 10});
    studio.click(onTail);
    EXPECT_TRUE(bubble->isSelected());

    // Doubling the 400 by 300 canvas doubles the scene positions, so the tip moves from (350, 280)
    // to (700, 560).
    ItemController::instance()->setCanvasSize({800, 600});
    EXPECT_TRUE(
        isNear(bubble->mapToScene(bubble->shape()).boundingRect().bottomRight(), 2 * tip, 2));
}

TEST(SpeechBubble, WithTheTipAtItsCentreIsTheBodyAlone)
{
    Studio studio;
    SpeechBubbleItem* bubble = studio.addBubble();
    const QPointF tip = newTailTip(bubble);

    // Shifts the bubble by the way from its centre to the tip. The tip stays in the scene, so the
    // tail is left without any length.
    bubble->setPos(bubble->pos() + tip - scenePoint(bubble, &QRectF::center));

    EXPECT_EQ(bubble->shape().boundingRect(), bubble->itemRect());
}

} // namespace
