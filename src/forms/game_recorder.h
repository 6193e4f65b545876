// SPDX-License-Identifier: MIT
#pragma once
// Keeps the record of the game in progress from what the game model
// announces, and writes it when the game ends or is cut off.

#include "forms/record_store.h"

#include <QObject>

namespace kirofen {

class Game;

class GameRecorder : public QObject {
    Q_OBJECT
public:
    GameRecorder(Game &game, RecordStore &store);

    // Writes the game in progress, if any, as unfinished: the program ends
    // or a new game begins before it was over.
    void cutOff();
    bool inProgress() const { return inProgress_; }
    RecordStore &store() { return store_; }

signals:
    // A game was written; best: its mean beats every earlier finished game
    // of the same count and wait.
    void saved(const kirofen::GameRecord &game, bool best);

private:
    void begin();
    void finish(bool finished);

    Game &game_;
    RecordStore &store_;
    GameRecord current_;
    bool inProgress_ = false;
};

} // namespace kirofen
