#pragma once

#include <QAction>

/// An action that is complete after one constructor call.
class ZoAction : public QAction {
    Q_OBJECT

public:
    /// An empty tool tip leaves Qt's default, which is the text.
    ZoAction(const QIcon& icon, const QString& text, QObject* parent, const QString& toolTip = {},
             const QKeySequence& shortcut = {});
};
