/*
 * Puts a handler in front of the previous Qt message handler and drops non-fatal messages from
 * threads marked quiet.
 */
#include "sound/AudioMessageFilter.h"

#include <QtGlobal>

#include <mutex>

namespace {

QtMessageHandler passOn = nullptr;
thread_local bool quiet = false;

void dropQuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (quiet && type != QtFatalMsg)
        return;
    passOn(type, context, message);
}

}  // namespace

void filterAudioMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] { passOn = qInstallMessageHandler(dropQuietMessages); });
}

QuietAudioMessages::QuietAudioMessages() : wasQuiet_(quiet)
{
    quiet = true;
}

QuietAudioMessages::~QuietAudioMessages()
{
    // Restoring the earlier value keeps the thread quiet until the outermost of nested objects
    // ends.
    quiet = wasQuiet_;
}
