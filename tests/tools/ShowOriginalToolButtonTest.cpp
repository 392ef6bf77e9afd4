/*
 * Checks that a button held down by its shortcut key, by the mouse or by both reports one press
 * and one release. The fixture writes each pressed signal as 'v' and each released signal as '^'
 * into one string, so a test compares the whole order of signals at once.
 */
#include "tools/palette/ShowOriginalToolButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ShowOriginal : public testing::Test {
protected:
    void SetUp() override
    {
        button.setShortcut(Qt::Key_O);
        button.setFocusPolicy(Qt::NoFocus);
        QObject::connect(&button, &QToolButton::pressed, [this] { history += 'v'; });
        QObject::connect(&button, &QToolButton::released, [this] { history += '^'; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void repeatKey()
    {
        // A held key arrives as release and press pairs flagged as auto-repeat, so the release
        // comes first here. Taken at face value, two such pairs would turn "v" into "v^v^v".
        QTest::simulateEvent(&button, false, Qt::Key_O, {}, "o", true);
        QTest::simulateEvent(&button, true, Qt::Key_O, {}, "o", true);
    }

    std::string history;
    QWidget window;
    ShowOriginalToolButton button{&window};
};

TEST_F(ShowOriginal, AHeldKeyIsOnePressHoweverLongItRepeats)
{
    QTest::keyPress(&window, Qt::Key_O);
    repeatKey();
    repeatKey();
    EXPECT_EQ(history, "v");
    QTest::keyRelease(&button, Qt::Key_O);
    EXPECT_EQ(history, "v^");

    QTest::keyPress(&window, Qt::Key_O);
    EXPECT_EQ(history, "v^v");
}

TEST_F(ShowOriginal, KeyAndMouseTogetherStillPressOnce)
{
    QTest::mousePress(&button, Qt::LeftButton);
    // The click contains a key release too, and that must not end a press which the mouse still
    // holds.
    QTest::keyClick(&window, Qt::Key_O);
    EXPECT_EQ(history, "v");
    QTest::mouseRelease(&button, Qt::LeftButton);

    QTest::keyPress(&window, Qt::Key_O);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(history, "v^v");
    QTest::keyRelease(&button, Qt::Key_O);
    EXPECT_EQ(history, "v^v^");
}

TEST_F(ShowOriginal, LetsGoWhenTheReleaseCanNoLongerReachIt)
{
    QTest::keyPress(&window, Qt::Key_O);
    // A disabled button gets no more input, so it has to report the release at this moment or stay
    // down.
    button.setEnabled(false);
    EXPECT_EQ(history, "v^");
    button.setEnabled(true);

    QTest::keyPress(&window, Qt::Key_O);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(history, "v^v^");
    // A grab left behind would keep drawing the application's keys to the button.
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

} // namespace
