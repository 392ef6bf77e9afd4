#pragma once

/// How the program was started.
enum class RunMode {
    Desktop = 0,
    SharedMemoryHost = 2, ///< "--gp": a host's picture is cut out and handed back.
    XmlHost = 3,          ///< "--xmlgp": hosted, with no pictures set up.
};

RunMode runMode();

/// Set once, before the model exists.
void setRunMode(RunMode mode);

/// In the hosted modes the application owns the pictures, and no other picture can be opened.
inline bool isHosted()
{
    return runMode() != RunMode::Desktop;
}
