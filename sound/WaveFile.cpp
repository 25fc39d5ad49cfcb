/*
 * Walks a RIFF image chunk by chunk, keeping the format fields until the data chunk completes the
 * Wave. Reading and judging are separate: readWave() takes the fields as they stand, and
 * playable() decides whether they can be used.
 */
#include "sound/WaveFile.h"

#include <QtEndian>

namespace {

constexpr quint16 IntegerPcm = 1;
constexpr qsizetype FormatChunkSize = 16;

}  // namespace

bool Wave::playable() const
{
    const bool knownWidth = bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 32;
    // The width and channel tests come first, which keeps the divisor above zero. 16-bit stereo
    // has 4-byte frames, so 10 bytes of samples are refused.
    return formatTag == IntegerPcm && knownWidth && channels >= 1 && sampleRate >= 1 && !samples.isEmpty()
           && samples.size() % (channels * bitsPerSample / 8) == 0;
}

Wave readWave(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return {};
    Wave wave;
    bool formatRead = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const char* chunk = image.constData() + at;
        const qsizetype size = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype payload = at + 8;
        if (size > image.size() - payload)
            return {};
        const char* body = chunk + 8;
        const QByteArrayView tag(chunk, 4);
        if (tag == "fmt " && size >= FormatChunkSize) {
            wave.formatTag = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.sampleRate = qFromLittleEndian<quint32>(body + 4);
            wave.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
            formatRead = true;
        } else if (tag == "data") {
            // A format chunk that is too short counts as none, and one placed after the data comes
            // too late.
            if (!formatRead)
                return {};
            wave.samples = QByteArray::fromRawData(body, size);
            return wave;
        }
        at = payload + size + (size & 1);  // chunks are padded to an even length
    }
    return {};
}
