#pragma once

#include <QWidget>

class QStackedWidget;
class ZoTool;

/// Shows the options page of the current tool. The pages belong to the tools.
class ToolOptions : public QWidget {
    Q_OBJECT

public:
    explicit ToolOptions(QWidget* parent = nullptr);

    /// Brings the tool's page to the front and takes its name as the window title.
    void setTool(const ZoTool* tool);

private:
    QStackedWidget* m_stack;
};
