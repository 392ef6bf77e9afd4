#pragma once

#include <QString>

/// What the masking model needs from the window that shows it.
class ModelFrontEnd {
public:
    virtual ~ModelFrontEnd() = default;

    /// While busy, the window is disabled and shows the wait cursor. True and false alternate.
    virtual void setBusy(bool busy) = 0;

    /// Asks a question whose buttons are Yes and No, with No the default.
    virtual bool confirm(const QString& title, const QString& question) = 0;
    virtual void warn(const QString& text) = 0;

    virtual void ensureCutoutViewTab() = 0;

    /// Tells the person that a stroke could not be made, as a tool that cannot be used does.
    virtual void refuseStroke() = 0;

    /// The brush's diameter in working pixels, pen pressure included.
    virtual int brushSize() const = 0;
    virtual void setBrushSize(int size) = 0;

    /// From 0 to 1.
    virtual double maskOpacity() const = 0;
    virtual bool vectorEdgesShown() const = 0;
};
