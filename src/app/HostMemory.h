#pragma once

#include <QString>

#include <cstddef>
#include <span>
#include <stdexcept>

/// What is wrong with a host's hand-over, in one line.
class HostError : public std::runtime_error {
public:
    explicit HostError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {}
};

/// Memory shared with the host through a file descriptor, mapped for as long as this lives.
class HostMemory {
public:
    enum class Access { Read, ReadAndWrite };

    /// Throws HostError when the descriptor is closed, holds too few bytes or denies the access.
    HostMemory(int descriptor, std::size_t size, Access access);
    ~HostMemory();
    Q_DISABLE_COPY_MOVE(HostMemory)

    std::span<std::byte> bytes() const { return m_bytes; }

    /// Waits until what was written has reached the host's file. Throws HostError when it cannot.
    void flush();

private:
    std::span<std::byte> m_bytes;
};
