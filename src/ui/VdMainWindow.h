#pragma once

#include <QMainWindow>

#include <memory>

/// The one window: a tab in which a photo is cut out, and a tab in which cut-outs are composed.
///
/// It owns the engine thread and the file handler. The preferences and the run mode must be set up
/// before it is made, and the model must outlive it. Closing it may take a moment, while the engine
/// finishes its queue.
class VdMainWindow : public QMainWindow {
    Q_OBJECT

public:
    VdMainWindow();
    ~VdMainWindow() override;

signals:
    /// Save and Apply has a current cut-out in the host's result picture and is about to close the
    /// window. No other way of leaving says this.
    void cutoutApplied();

protected:
    void closeEvent(QCloseEvent* event) override;
};
