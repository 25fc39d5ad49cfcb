#pragma once

#include "records/FileError.h"
#include "records/GameInPlayFile.h"
#include "records/KeeperLock.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Keeps the game in play in its file for one running game, its keeper. What it is handed is
// written on a thread of its own, by the same one-step replacement and under the same folder
// lock as the other data files, so the caller never waits for the disk; a game handed over
// while another is being written replaces the one waiting, and only the latest is written.
//
// Each save names its keeper, and the keeper holds its KeeperLock while it runs: a game in
// play whose keeper still runs is left to it, so two games on one folder never play the same.
class GameInPlayKeeper {
public:
    explicit GameInPlayKeeper(const QString& path);
    // Writes what is still waiting, then lets go of the lock.
    ~GameInPlayKeeper();
    GameInPlayKeeper(const GameInPlayKeeper&) = delete;
    GameInPlayKeeper& operator=(const GameInPlayKeeper&) = delete;

    struct Resumed {
        std::optional<GameInPlay> game;      // none: a new game starts
        std::optional<FileProblem> problem;  // what the player is told
    };
    // At start, under the folder's lock: the game in the file when playable says it can be
    // played and no running game keeps it; this keeper keeps it from then on. A file that
    // holds no game of ours, or a newer version's, is set aside.
    Resumed resume(const std::function<bool(const GameInPlay&)>& playable);

    void keep(const GameInPlay& game);
    void waitUntilKept();
    // The game is over: what waits is not written, and the file goes, unless it holds another
    // running game's game. Returns once the file is gone.
    std::optional<FileProblem> drop();

    // A keep that failed since the last call. Told once: the next is told only after a keep
    // that worked.
    std::optional<FileProblem> takeProblem();

private:
    void writeWaiting();
    FileProblem problem(FileProblem::Step step, int error) const;

    const QString path_;
    quint64 keeper_;
    KeeperLock lock_;  // the writing thread takes it before the first save; nobody else meanwhile

    std::mutex mutex_;
    std::condition_variable wake_;  // something to write, or time to stop
    std::condition_variable done_;  // a write ended
    std::optional<QByteArray> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool failing_ = false;
    std::optional<FileProblem> problem_;
    std::thread writer_;  // started at the first keep
};
