#pragma once

#include "records/FileError.h"

#include <QList>
#include <map>

// What went wrong with the data files, kept until the windows take it to tell the player. A
// problem is told once: met again with the same cause it is not told again, until the file has
// worked in between. A problem of a save the player asked for is told each time: the window
// that asked waits for an answer.
class FileProblemLog {
public:
    enum class Repeat { Once, EveryTime };

    // The result's notices and problem; file worked when none of them is about it.
    void record(const FileResult& result, DataFile file, Repeat repeat = Repeat::Once);
    // What is to be told since the last call.
    QList<FileProblem> take();

private:
    void met(const FileProblem& problem, Repeat repeat);

    std::map<DataFile, FileProblem> told_;  // each file's problem that was told last
    QList<FileProblem> toTell_;
};
