#pragma once

/// How the process ends, apart from 0.
enum ExitCode {
    ExitHostFailure = 1, ///< The host's hand-over could not be taken, or its result not written.
    ExitUsage = 2,
    ExitOutOfMemory = 11,
    ExitUncaughtException = 12,
};

/// Makes an exception that nothing catches, on any thread, end the process with its exit code.
void exitOnUncaughtExceptions();
