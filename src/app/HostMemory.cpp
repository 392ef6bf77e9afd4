/*
 * Maps a host's descriptor once the file behind it has proved long enough, and unmaps it at the
 * end. Failed system calls become a HostError with the system's reason.
 */
#include "app/HostMemory.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

// Reads errno, so call it before another system call can change it.
HostError systemError(const QString& failure)
{
    return HostError(failure + ": " + qt_error_string(errno));
}

} // namespace

HostMemory::HostMemory(int descriptor, std::size_t size, Access access)
{
    const QString subject = QString("descriptor %1").arg(descriptor);
    const bool writable = access == Access::ReadAndWrite;

    // A mapping may be longer than its file, but touching the excess kills the process.
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        throw systemError("cannot use " + subject);
    if (std::size_t(status.st_size) < size) {
        throw HostError(
            subject
            + QString(" holds %1 bytes, but the picture needs %2").arg(status.st_size).arg(size));
    }

    // Shared, so that what is written here reaches the host's file and does not stay in a private
    // copy.
    void* start =
        mmap(nullptr, size, PROT_READ | (writable ? PROT_WRITE : 0), MAP_SHARED, descriptor, 0);
    // Throwing here skips the destructor, which would otherwise unmap a range that was never
    // mapped.
    if (start == MAP_FAILED)
        throw systemError("cannot map " + subject + (writable ? " for writing" : " for reading"));
    m_bytes = {static_cast<std::byte*>(start), size};
}

HostMemory::~HostMemory()
{
    // Ends the mapping only; the descriptor stays open.
    munmap(m_bytes.data(), m_bytes.size());
}

void HostMemory::flush()
{
    if (msync(m_bytes.data(), m_bytes.size(), MS_SYNC) != 0)
        throw systemError("cannot write the result");
}
