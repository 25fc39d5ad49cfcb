#pragma once

// Whether the system offers a sound output. Asked without letting the audio
// back end's complaints about a missing sound server reach the log.
bool hasAudioOutput();
