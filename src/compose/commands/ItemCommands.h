// The commands behind the property panel. Each acts on the item that is selected when it runs, and
// does nothing if there is none or it is of the wrong kind.

#pragma once

#include "compose/commands/Command.h"

#include <QColor>
#include <QFont>

class MoveItemForwardCommand : public Command {
public:
    void execute() override;
};

class MoveItemBackwardCommand : public Command {
public:
    void execute() override;
};

class DeleteItemCommand : public Command {
public:
    void execute() override;
};

class CopyItemCommand : public Command {
public:
    void execute() override;
};

/// Sends a cut-out back to the masking side. The item stays as it is until that is finished.
class EditCutoutCommand : public Command {
public:
    void execute() override;
};

/// Sets the opacity of any item, from 0 to 1.
class ChangeItemPropertyCommand : public Command {
public:
    explicit ChangeItemPropertyCommand(double opacity);
    void execute() override;

private:
    double m_opacity;
};

/// Sets the strength of a cut-out's tint, from 0 to 1.
class ChangeImageOverlayOpacityCommand : public Command {
public:
    explicit ChangeImageOverlayOpacityCommand(float strength);
    void execute() override;

private:
    float m_strength;
};

class ChangeImageOverlayColourCommand : public Command {
public:
    explicit ChangeImageOverlayColourCommand(const QColor& colour);
    void execute() override;

private:
    QColor m_colour;
};

/// Sets the typeface and colour of a text field or a speech bubble; the text keeps its size.
class ChangeTextPropertyCommand : public Command {
public:
    ChangeTextPropertyCommand(const QFont& font, const QColor& colour);
    void execute() override;

private:
    QFont m_font;
    QColor m_colour;
};

class ChangeSpeechBubblePropertyCommand : public Command {
public:
    explicit ChangeSpeechBubblePropertyCommand(const QColor& colour);
    void execute() override;

private:
    QColor m_colour;
};
