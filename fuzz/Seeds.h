#pragma once

#include <QDir>
#include <QFile>

/// Writes each input as a file in the folder, and answers the seed program's exit code.
inline int writeSeeds(const QDir& folder, const QByteArrayList& inputs)
{
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        QFile file(folder.filePath(QString("seed-%1").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(inputs[i]) != inputs[i].size()) {
            qCritical("%s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
