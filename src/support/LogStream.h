#pragma once

#include <QString>

/// The run's message log: one file a run, in a private folder under the temporary folder.
///
/// While a LogStream lives, Qt's debug and warning messages go to it too. Any thread may write.
class LogStream {
public:
    /// Deletes the logs that are a week old and opens this run's. Only one may live at a time.
    LogStream();
    ~LogStream();
    Q_DISABLE_COPY_MOVE(LogStream)

    /// Empty when no file could be made, which leaves messages on the standard error stream.
    QString fileName() const;

    /// Writes the time, the text and a line end, and flushes. Does nothing without an open log.
    static void writeLine(const QString& text);
};
