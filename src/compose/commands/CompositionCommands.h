// The commands behind the window's compose actions.

#pragma once

#include "compose/commands/Command.h"

/// Has the window ask for a picture to cut out.
class NewCutoutCommand : public Command {
public:
    void execute() override;
};

class NewTextFieldCommand : public Command {
public:
    void execute() override;
};

class NewSpeechBubbleCommand : public Command {
public:
    void execute() override;
};

class CanvasSettingsCommand : public Command {
public:
    void execute() override;
};

/// Returns when the user has closed the preview.
class PreviewFinalImageCommand : public Command {
public:
    void execute() override;
};
