/*
 * Lets tests drive the tools without a window: mouse events go straight to the current tool and
 * keys to the tool box, while the engine does the actual work. The fixture itself is the front end
 * that the tool box asks for its view tab. Strokes are processed in the background, so results can
 * be read only after settle().
 */
#pragma once

#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "tools/BrushingTool.h"
#include "tools/ToolBox.h"
#include "tools/ToolFrontEnd.h"

#include <QAction>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <vector>

/// The tool box on the real model and engine, with a stand-in for the window and its canvas.
class ToolBench : public testing::Test, public ToolFrontEnd {
protected:
    /// The picture shows a disc, which just fits into this square.
    static constexpr QRect Subject{60, 40, 80, 80};

    ToolBench() { start(); }

    static ZoModel& model() { return *ZoModel::instance(); }

    // These four accessors rest on the order of brushes(). A change of that order would make the
    // tests use the wrong brush without any compile error.
    ZoTool* floodErase() const { return tools->brushes()[0]; }
    ZoTool* erase() const { return tools->brushes()[1]; }
    ZoTool* restore() const { return tools->brushes()[2]; }
    ZoTool* blend() const { return tools->brushes()[3]; }

    KestrixThread& engine() { return m_bench->thread; }
    void settle() { m_bench->waitUntilIdle(); }
    // The mask strips the flag bits, so the result compares equal to a plain status. hasFlag()
    // looks at the unmasked value instead.
    int statusAt(QPoint pixel) const { return m_bench->statusAt(pixel) & KxStatusClassMask; }
    bool hasFlag(QPoint pixel, KxPixelStatus flag) const
    {
        return (m_bench->statusAt(pixel) & flag) != 0;
    }
    int refusedStrokes() const { return m_modelFrontEnd.refusedStrokes; }
    int alphaAt(QPoint pixel) const { return m_bench->alphaAt(pixel); }

    void open()
    {
        // The picture's centre is (100, 80), the same as that of Subject: 60 + 80 / 2 and 40 + 80
        // / 2.
        m_bench->beginOpening(discOnPlainGround({200, 160}));
        settle();
    }

    /// Leaves nothing but the settings and the preferences.
    void quit()
    {
        // The engine has to be idle before anything is torn down, and the tools go before the
        // bench whose model they use. Until start() runs again, the accessors above would
        // dereference null.
        model().closeImage();
        settle();
        tools.reset();
        m_bench.reset();
    }

    void start()
    {
        m_bench = std::make_unique<ModelBench>(ModelBench::Analysis::LeftToTheTest);
        // The front end is declared before the bench, so it outlives the model that points to it.
        model().setFrontEnd(&m_modelFrontEnd);
        tools = std::make_unique<ToolBox>(*this);
    }

    ZoRegion* addActivePatch(const QRectF& area)
    {
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_TRUE(reloadWith(&model(), {rectPatch(area)}));
        settle();
        ZoRegion* patch = model().targets().regions().first();
        patch->activate();
        return patch;
    }

    static void press(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        deliver(&ZoTool::mousePress, {QEvent::MouseButtonPress, at, at, button, button, {}});
    }

    static void drag(QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        // As in Qt, a move has no causing button but lists the held ones, and a release no longer
        // lists the button that was let go.
        deliver(&ZoTool::mouseMove, {QEvent::MouseMove, to, to, {}, Qt::LeftButton, modifiers});
    }

    static void release(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        deliver(&ZoTool::mouseRelease, {QEvent::MouseButtonRelease, at, at, button, {}, {}});
    }

    void click(QPointF at)
    {
        press(at);
        release(at);
        settle();
    }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            tools->keyEvent(&event);
        }
    }

    // The names are for failure messages. Two of the functions capture the fixture, so the list
    // must not outlive it.
    std::vector<std::pair<const char*, std::function<void()>>> waysToEndAStrokeAt(QPointF point)
    {
        return {{"release", [point] { release(point); }},
                {"Escape", [this] { pressKey(Qt::Key_Escape); }},
                {"another tool", [this] { restore()->action()->trigger(); }}};
    }

    ViewTab currentViewTab() const override { return m_tab; }

    void showViewTab(ViewTab tab) override
    {
        // The tab is stored first, so that tools which ask for it during the call below get the
        // new one.
        m_tab = tab;
        tools->viewTabChanged(tab);
    }

private:
    struct BrushFrontEnd : RecordingModelFrontEnd {
        int brushSize() const override { return BrushingTool::brushSize(); }
        void setBrushSize(int size) override { BrushingTool::setBrushSize(size); }
    };

    static void deliver(void (ZoTool::*handler)(QMouseEvent*, const QPointF&), QMouseEvent&& event)
    {
        // The button state is updated before the handler runs. The same position serves as widget
        // and picture position, as if the zoom were 1 and nothing were scrolled.
        ZoTool::current()->trackButtonState(&event);
        (ZoTool::current()->*handler)(&event, event.position());
    }

    ViewTab m_tab = ViewTab::Cutout;
    BrushFrontEnd m_modelFrontEnd;
    std::unique_ptr<ModelBench> m_bench;

protected:
    /// Last, so that it goes before the model does.
    std::unique_ptr<ToolBox> tools;
};
