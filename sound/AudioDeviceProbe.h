#pragma once

// Whether the system offers a sound output. Without a sound server the audio back end
// complains on the way to that answer; call it inside a QuietAudioMessages
// (AudioMessageFilter.h), since silence already says "no sound".
bool hasAudioOutput();
