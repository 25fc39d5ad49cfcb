#pragma once

// Whether the system offers a sound output. Without a sound server the audio back end
// complains on the way to that answer; those messages are dropped, since silence already
// says "no sound". Call filterAudioMessages once, on the main thread, before any other
// thread asks.
void filterAudioMessages();
bool hasAudioOutput();
