/*
 * Saves the running game in the background. The caller's thread encodes a game and leaves the
 * bytes in waiting_; the writer thread takes them out, writes them under the folder's SaveLock and
 * reports back through failing_ and problem_. mutex_ guards what passes between the two, but
 * resume changes keeper_ and lock_ without it, so resume has to be called before the first keep
 * starts the writer.
 */
#include "records/GameInPlayKeeper.h"

#include "records/ReplaceFile.h"
#include "records/SaveLock.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <utility>

GameInPlayKeeper::GameInPlayKeeper(const QString& path) : path_(path), keeper_(QRandomGenerator::system()->generate64())
{
}

// The writer is joined before the lock is released, since it may still claim the lock or rely on
// it while writing the last game.
GameInPlayKeeper::~GameInPlayKeeper()
{
    {
        const std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable())
        writer_.join();
    lock_.release();
}

FileProblem GameInPlayKeeper::problem(FileProblem::Step step, int error) const
{
    return {step, DataFile::GameInPlayFile, path_, error, 0, {}};
}

GameInPlayKeeper::Resumed GameInPlayKeeper::resume(const std::function<bool(const GameInPlay&)>& playable)
{
    const SaveLock lock(SaveLock::folderOf(path_));
    Resumed resumed;
    const GameInPlayRead read = readGameInPlayFile(path_);
    switch (read.outcome) {
    case GameInPlayRead::Missing:
        break;
    case GameInPlayRead::CannotOpen:
        resumed.problem = problem(FileProblem::Step::Open, read.error);
        break;
    case GameInPlayRead::ReadFailed:
        resumed.problem = problem(FileProblem::Step::Read, read.error);
        break;
    case GameInPlayRead::Read:
        // A playable game held by another running game leaves both members of resumed empty: a new
        // game starts and the player is told nothing.
        if (playable(read.stored.game)) {
            // Where no lock can be made, no game can hold one either: the game is free.
            if (lock_.claim(path_, read.stored.keeper) != KeeperLock::Claim::HeldByAGame) {
                keeper_ = read.stored.keeper;
                resumed.game = read.stored.game;
            }
            break;
        }
        // A whole file whose game playable refuses is set aside too, and reported as Damaged
        // because its outcome is Read, not TooNew.
        [[fallthrough]];
    case GameInPlayRead::Damaged:
    case GameInPlayRead::TooNew: {
        const SetAsideResult aside = setFileAside(path_);
        resumed.problem = problem(read.outcome == GameInPlayRead::TooNew ? FileProblem::Step::TooNew
                                                                         : FileProblem::Step::Damaged,
                                  aside.error);
        if (!aside.keptAs.isEmpty())
            resumed.problem->path = aside.keptAs;
        break;
    }
    }
    removeStaleKeeperLocks(path_);
    return resumed;
}

void GameInPlayKeeper::keep(const GameInPlay& game)
{
    QByteArray bytes = encodeGameInPlay({game, keeper_});
    {
        const std::lock_guard guard(mutex_);
        waiting_ = std::move(bytes);
        if (!writer_.joinable())
            writer_ = std::thread(&GameInPlayKeeper::writeWaiting, this);
    }
    wake_.notify_one();
}

void GameInPlayKeeper::waitUntilKept()
{
    std::unique_lock guard(mutex_);
    // Bytes leave waiting_ and writing_ is set under one hold of the mutex, so no moment between
    // them looks idle. A failed write ends the wait as well.
    done_.wait(guard, [this] { return !waiting_ && !writing_; });
}

// The writing thread: one file at a time, the latest handed over.
void GameInPlayKeeper::writeWaiting()
{
    std::unique_lock guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return waiting_ || stopping_; });
        // What waits is looked at before stopping_, so a game handed over just before the end is
        // still written.
        if (!waiting_)
            return;
        const QByteArray bytes = std::move(*waiting_);
        // A moved-from optional still counts as full; without the reset the loop would write
        // again.
        waiting_.reset();
        writing_ = true;
        guard.unlock();

        ReplaceResult result;
        {
            const SaveLock lock(SaveLock::folderOf(path_));
            // Before the first save of this keeper's name, so no other game takes it for free.
            if (!lock_.held())
                lock_.claim(path_, keeper_);
            result = replaceFile(path_, bytes);
        }

        guard.lock();
        writing_ = false;
        if (result.outcome == ReplaceResult::Replaced) {
            failing_ = false;
        } else if (!failing_) {
            // Two failures in a row are noted once; with a success between them the second is
            // noted again.
            failing_ = true;
            problem_ = problem(result.outcome == ReplaceResult::CannotCreate ? FileProblem::Step::Create
                                                                             : FileProblem::Step::Save,
                               result.error);
        }
        done_.notify_all();
    }
}

std::optional<FileProblem> GameInPlayKeeper::drop()
{
    // Held until the return, apart from the wait, so the writer cannot start a save between the
    // check of the file and its removal.
    std::unique_lock guard(mutex_);
    waiting_.reset();
    done_.wait(guard, [this] { return !writing_; });
    const SaveLock lock(SaveLock::folderOf(path_));
    const GameInPlayRead read = readGameInPlayFile(path_);
    if (read.outcome != GameInPlayRead::Read || read.stored.keeper != keeper_)
        return std::nullopt;
    if (std::remove(QFile::encodeName(path_).constData()) != 0)
        return problem(FileProblem::Step::Remove, errno);
    return std::nullopt;
}

std::optional<FileProblem> GameInPlayKeeper::takeProblem()
{
    const std::lock_guard guard(mutex_);
    return std::exchange(problem_, std::nullopt);
}
