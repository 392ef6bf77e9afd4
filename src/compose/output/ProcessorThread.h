#pragma once

#include <QThread>

#include <atomic>

class QImage;

namespace orvane {

/// A thread that can be asked to stop at its next check.
class AbortableThread : public QThread {
public:
    void abort() { m_aborted = true; }

protected:
    void run() override = 0;
    bool isAborted() const { return m_aborted; }

private:
    std::atomic<bool> m_aborted = false;
};

/// Makes one picture from another. The caller leaves both alone until the thread has finished.
class ProcessorThread : public AbortableThread {
protected:
    ProcessorThread(const QImage& input, QImage& output)
        : m_input(input)
        , m_output(output)
    {}

    const QImage& input() const { return m_input; }
    QImage& output() const { return m_output; }

private:
    const QImage& m_input;
    QImage& m_output;
};

} // namespace orvane
