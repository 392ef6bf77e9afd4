#pragma once

#include <QKeySequence>
#include <QString>

/// "Erase (E)": the text followed by the shortcut as the platform writes it, if there is one.
inline QString withShortcut(const QString& text, const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return text;
    return QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText));
}
