#pragma once

// Drops what the audio back end says while it looks for a sound device that is not there.
// Install the filter once, on the main thread, before any other thread may load the audio
// stack; it drops the messages of a thread while a QuietAudioMessages lives on it (fatal ones
// excepted). It lives in the executable, not in the effects module, so that it is in place
// before the module is loaded on another thread.
void filterAudioMessages();

class QuietAudioMessages {
public:
    QuietAudioMessages();
    ~QuietAudioMessages();

    QuietAudioMessages(const QuietAudioMessages&) = delete;
    QuietAudioMessages& operator=(const QuietAudioMessages&) = delete;

private:
    bool wasQuiet_;
};
