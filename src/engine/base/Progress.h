/// How long steps tell how far they have come, and how they are cancelled.
#pragma once

#include <string>
#include <string_view>

/// Thrown by a progress report when the caller cancels. Steps let it pass.
struct KxExCancel {};

namespace orvane::utility {

/// Receives the progress of a whole operation, from 0 to 1. May throw KxExCancel.
class EvUI {
public:
    virtual ~EvUI() = default;

    virtual void report(float fraction, std::string_view message) = 0;
};

} // namespace orvane::utility

/// One step's share of an operation. A step takes it by value, reports its own progress from 0 to 1
/// and hands shares of that to the steps it calls. A default one reports to nobody.
struct SubProgress {
    orvane::utility::EvUI* ui = nullptr;
    float start = 0;
    float end = 1;
    float current = 0;

    /// The whole of an operation, which is told that it has begun.
    static SubProgress begin(orvane::utility::EvUI& ui)
    {
        ui.report(0, {});
        return {&ui};
    }

    /// Written so that 1 gives exactly `end`.
    float position(float t) const { return (1 - t) * start + t * end; }

    void report(float t, std::string_view message = {})
    {
        if (!ui)
            return;
        current = t;
        ui->report(position(t), message);
    }

    /// Hands out the share from the current progress up to `t`.
    SubProgress child(float t)
    {
        const SubProgress share{ui, position(current), position(t)};
        current = t;
        return share;
    }
};

/// The message of a report that names its place in the source.
std::string checkpoint(std::string_view label, std::string_view file = __builtin_FILE(),
                       int line = __builtin_LINE());
