#pragma once

#include "compose/commands/Command.h"

#include <QObject>

#include <map>
#include <memory>

/// Runs a fresh command each time an action or a button that is bound to its class fires.
class CommandMapper : public QObject {
    Q_OBJECT

public:
    static CommandMapper* instance();

    /// Maps the sender to a command class and connects its signal:
    /// `bind<NewTextFieldCommand>(action, &QAction::triggered)`.
    template <typename T, typename Sender, typename Signal>
    void bind(Sender* sender, Signal signal)
    {
        addMapping(sender, std::make_unique<CommandFactory<T>>());
        connect(sender, signal, this, &CommandMapper::map, Qt::UniqueConnection);
    }

    /// Replaces the sender's earlier mapping, if any. Connects nothing to map().
    void addMapping(QObject* sender, std::unique_ptr<CommandFactoryInterface> factory);

    void execute(std::unique_ptr<Command> command);

public slots:
    /// Runs the command of the object whose signal called it.
    void map();

private:
    CommandMapper() = default;

    std::map<const QObject*, std::unique_ptr<CommandFactoryInterface>> m_factories;
};
