/*
 * Keeps one command factory per sender and, when a bound signal reaches map(), has the sender's
 * factory make a command, runs it and drops it.
 */
#include "compose/commands/CommandMapper.h"

CommandMapper* CommandMapper::instance()
{
    static CommandMapper mapper;
    return &mapper;
}

void CommandMapper::addMapping(QObject* sender, std::unique_ptr<CommandFactoryInterface> factory)
{
    const bool isNew = m_factories.insert_or_assign(sender, std::move(factory)).second;
    // A replaced mapping keeps the connection made for the first. Erasing on destruction keeps a
    // later object at the same address from inheriting the command.
    if (isNew)
        connect(sender, &QObject::destroyed, this, [this, sender] { m_factories.erase(sender); });
}

void CommandMapper::execute(std::unique_ptr<Command> command)
{
    command->execute();
}

void CommandMapper::map()
{
    if (const auto mapping = m_factories.find(sender()); mapping != m_factories.end())
        execute(mapping->second->create());
}
