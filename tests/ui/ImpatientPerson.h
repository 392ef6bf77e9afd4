#pragma once

#include "fixtures/DialogAnswers.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/WindowBench.h"

#include <QRandomGenerator>

/// Works the window at random, mostly without waiting for the engine, and answers its questions at
/// random. The seed decides the dice; what the engine has finished by then differs from run to run.
class ImpatientPerson {
public:
    /// Puts some photos into `folder`, where exported pictures go too.
    ImpatientPerson(const WindowBench& bench, DialogAnswers& dialogs, QString folder, quint32 seed);

    /// Does one thing, and says what on standard output so that a crash leaves a trail.
    void act();

private:
    struct Move {
        int weight;
        const char* name;
        std::function<void()> make;
    };

    QList<Move> maskingMoves();
    QList<Move> composingMoves();
    QList<Move> fileMoves();
    QList<Move> otherMoves();

    void answer(QDialog& dialog);
    void choose(QAction* action) const;
    void pressOneOf(const QStringList& keys);
    void moveMouse(bool withButtonDown);
    void drag();
    void aimAtAnItem();
    void pickACutout();
    void dropAPhoto();
    void workAControl();
    void waitForOneCommand() const;

    int below(qsizetype limit) { return m_dice.bounded(int(limit)); }
    template <typename Value>
    Value oneOf(const QList<Value>& values)
    {
        return values[below(values.size())];
    }

    const WindowBench& m_bench;
    QString m_folder;
    QRandomGenerator m_dice;
    QStringList m_photos;
    LoopbackServer m_server; ///< Its photos arrive in the midst of later actions.
    QList<Move> m_moves;     ///< Each as many times as its weight.
    QPoint m_pointer;        ///< In the window's coordinates.
    bool m_buttonDown = false;
    int m_exportCount = 0;
};
