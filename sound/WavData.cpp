/*
 * Walks the chunks after the 12-byte RIFF header until it meets the data or one that runs past the
 * end.
 */
#include "sound/WavData.h"

#include <QtEndian>

QByteArray waveSamples(const QByteArray& wave)
{
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return {};
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const char* chunk = wave.constData() + at;
        const qsizetype size = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype payload = at + 8;
        if (size > wave.size() - payload)
            return {};
        if (QByteArrayView(chunk, 4) == "data")
            return QByteArray::fromRawData(wave.constData() + payload, size);
        // A 5-byte payload at 20 puts the next chunk at 26.
        at = payload + size + (size & 1);  // chunks are padded to an even length
    }
    return {};
}
