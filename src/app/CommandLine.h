#pragma once

#include "app/HostHandOver.h"
#include "support/RunMode.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

/// What the program was asked to do.
struct CommandLine {
    RunMode mode = RunMode::Desktop;
    std::optional<HostHandOver> handOver;
    QString path;    ///< A picture to open, as an absolute path.
    QString address; ///< Or the address of one.
    bool wantsHelp = false;
};

/// Arguments that fit none of the forms of usage().
class UsageError : public std::exception {};

/// Takes the arguments after the program's name. Throws UsageError, or HostError for a hand-over
/// whose values make no sense.
CommandLine parseCommandLine(const QStringList& arguments);

const char* usage();
