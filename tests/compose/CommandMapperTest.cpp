/*
 * Binds commands that each append a letter to one shared string, then triggers their senders and
 * reads which commands ran, and in what order.
 */
#include "compose/commands/CommandMapper.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

std::string lettersWritten;

template <char Letter>
class Write : public Command {
    void execute() override { lettersWritten += Letter; }
};

TEST(CommandMapper, RunsTheLatestCommandOfEachSenderOnceAndNothingForStrangers)
{
    CommandMapper* mapper = CommandMapper::instance();
    QAction first;
    QAction second;
    QAction stranger;
    mapper->bind<Write<'a'>>(&first, &QAction::triggered);
    mapper->bind<Write<'b'>>(&second, &QAction::triggered);
    // Takes the place of 'a'. A second connection would write the letter twice.
    mapper->bind<Write<'c'>>(&first, &QAction::triggered);
    QObject::connect(&stranger, &QAction::triggered, mapper, &CommandMapper::map);

    for (QAction* action : {&first, &stranger, &second})
        action->trigger();
    // Called directly, not by a signal, so there is no sender to look up.
    mapper->map();

    EXPECT_EQ(lettersWritten, "cb");
}

} // namespace
