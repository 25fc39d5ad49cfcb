/*
 * Checks each problem against the one last told for its file and queues it for the next take
 * unless it is a repeat.
 */
#include "engine/FileProblemLog.h"

namespace {

// The same thing standing in the way, whichever step ran into it.
bool sameCause(const FileProblem& a, const FileProblem& b)
{
    // Steps count as equal unless exactly one of them is SetAside.
    return a.error == b.error && a.entriesFound == b.entriesFound && a.keptAs == b.keptAs
           && (a.step == FileProblem::Step::SetAside) == (b.step == FileProblem::Step::SetAside);
}

}  // namespace

void FileProblemLog::record(const FileResult& result, DataFile file, Repeat repeat)
{
    bool worked = !result.problem;
    for (const FileProblem& notice : result.notices) {
        // A repeated notice is held back even when the caller asked for every time.
        met(notice, Repeat::Once);
        worked = worked && notice.file != file;
    }
    if (result.problem)
        met(*result.problem, repeat);
    if (worked)
        told_.erase(file);
}

QList<FileProblem> FileProblemLog::take()
{
    QList<FileProblem> problems;
    problems.swap(toTell_);
    return problems;
}

void FileProblemLog::met(const FileProblem& problem, Repeat repeat)
{
    const auto known = told_.find(problem.file);
    if (repeat == Repeat::Once && known != told_.end() && sameCause(known->second, problem))
        return;
    // Only the latest cause is remembered, so causes A, B, A are told three times.
    told_[problem.file] = problem;
    toTell_.append(problem);
}
