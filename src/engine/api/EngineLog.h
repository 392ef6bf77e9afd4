/// A hook through which a host can take the engine's log. It is flushed at the end of every call
/// that reports progress, and is not locked.
#pragma once

#include <string>

namespace kestrix {

using KxLogCallback = int (*)(int level, int reserved, int length, const char* text);

inline std::string engineLog;
inline KxLogCallback engineLogSink = nullptr;

/// Hands the text to the sink and empties it. Without a sink the text stays.
inline void flushEngineLog()
{
    if (!engineLogSink)
        return;
    engineLogSink(0, 0, static_cast<int>(engineLog.size()), engineLog.c_str());
    engineLog.clear();
}

} // namespace kestrix
