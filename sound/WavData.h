#pragma once

#include <QByteArray>

// The samples of a RIFF WAVE image: the payload of its "data" chunk, sharing the image's
// bytes (no copy). Chunks of any other kind are skipped; an image without one gives nothing.
QByteArray waveSamples(const QByteArray& wave);
