#pragma once

#include <memory>

/// One action on the composition. A command runs once, reports nothing and has no undo.
class Command {
public:
    virtual ~Command() = default;

    virtual void execute() = 0;
};

class CommandFactoryInterface {
public:
    virtual ~CommandFactoryInterface() = default;

    virtual std::unique_ptr<Command> create() const = 0;
};

template <typename T>
class CommandFactory : public CommandFactoryInterface {
public:
    std::unique_ptr<Command> create() const override { return std::make_unique<T>(); }
};
