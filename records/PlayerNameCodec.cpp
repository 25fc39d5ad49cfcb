#include "records/PlayerNameCodec.h"

#include "records/HiScore.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char CodePage[] = "windows-1250";

// Length in UTF-16 units of the character starting at index i.
qsizetype characterLength(const QString& text, qsizetype i)
{
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
                      && text.at(i + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

QString cutPlayerName(const QString& name)
{
    qsizetype end = 0;
    for (int count = 0; count < MaxPlayerNameLength && end < name.size(); ++count)
        end += characterLength(name, end);
    return name.left(end);
}

QByteArray encodePlayerName(const QString& name)
{
    const QString cut = cutPlayerName(name);
    QByteArray bytes;
    // One character at a time: the converter marks what the code page cannot
    // hold with its own substitute byte, and the file wants '?' instead. A new
    // converter for each, as resetState() does not clear a converter's error.
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype length = characterLength(cut, i);
        QStringEncoder encoder(CodePage);
        const QByteArray one = encoder.encode(QStringView(cut).mid(i, length));
        bytes += (encoder.hasError() || one.size() != 1) ? QByteArray("?") : one;
        i += length;
    }
    return bytes;
}

QString decodePlayerName(const QByteArray& bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}
