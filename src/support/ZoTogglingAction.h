#pragma once

#include "support/ZoAction.h"

/// A checkable action whose icon and tool tip follow its checked state. It starts unchecked.
class ZoTogglingAction : public ZoAction {
    Q_OBJECT

public:
    ZoTogglingAction(QIcon onIcon, QIcon offIcon, const QString& text, QString onToolTip,
                     QString offToolTip, const QKeySequence& shortcut, QObject* parent);

private:
    void synchAppearance(bool checked);

    QIcon m_onIcon;
    QIcon m_offIcon;
    QString m_onToolTip;
    QString m_offToolTip;
};
