#pragma once

#include <QByteArray>

// The sound in a RIFF WAVE image, as its "fmt " and "data" chunks give it. The samples share
// the image's bytes (no copy). Chunks of any other kind are skipped.
struct Wave {
    quint16 formatTag = 0;  // 1: integer PCM
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QByteArray samples;

    // Integer PCM in a layout the effect player can feed to the sound output.
    bool playable() const;
};

// An image without a format or without data, or with a chunk up to its data running past its
// end, gives a Wave that is not playable. What follows the data is not read.
Wave readWave(const QByteArray& image);
