#pragma once

#include <mutex>
#include <set>

/// Vouches for a handle for as long as it lives, so that a dead handle is recognised without
/// reading the memory behind it.
template <typename Handle>
class KxSigned {
public:
    explicit KxSigned(const Handle* handle)
        : m_handle(handle)
    {
        const std::lock_guard lock(live().mutex);
        live().handles.insert(handle);
    }

    ~KxSigned()
    {
        const std::lock_guard lock(live().mutex);
        live().handles.erase(m_handle);
    }

    KxSigned(const KxSigned&) = delete;
    KxSigned& operator=(const KxSigned&) = delete;

    static bool isAlive(const Handle* handle)
    {
        const std::lock_guard lock(live().mutex);
        return live().handles.contains(handle);
    }

private:
    struct LiveHandles {
        std::mutex mutex; ///< Different libraries may be used on different threads.
        std::set<const Handle*> handles;
    };

    /// Never destroyed: a library may be finished during exit, and a faulted one never is.
    static LiveHandles& live()
    {
        static auto* const handles = new LiveHandles;
        return *handles;
    }

    const Handle* m_handle;
};
