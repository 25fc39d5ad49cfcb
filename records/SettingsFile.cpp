#include "records/SettingsFile.h"

#include "records/ReplaceFile.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int WordSize = 2;
constexpr int FileSize = WordSize * SettingsWordCount;
constexpr quint16 MostFrequentGifts = 3;

} // namespace

SettingsWords defaultSettingsWords()
{
    SettingsWords words;
    words.fill(1);
    words[SetHallOnTop] = 0;
    words[GiftRarity] = MostFrequentGifts;
    words[NoChoiceGift] = 0;
    words[NoCrate] = 0;
    words[GameNumberWord] = 0;
    return words;
}

SettingsRead readSettingsFile(const QString& path)
{
    SettingsRead result;
    result.words = defaultSettingsWords();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    const QByteArray bytes = file.read(FileSize);
    result.wordsRead = int(bytes.size() / WordSize);
    for (int k = 0; k < result.wordsRead; ++k)
        result.words[k] = qFromLittleEndian<quint16>(bytes.constData() + WordSize * k);
    return result;
}

QByteArray encodeSettings(const SettingsWords& words)
{
    QByteArray bytes(FileSize, '\0');
    for (int k = 0; k < SettingsWordCount; ++k)
        qToLittleEndian(words[k], bytes.data() + WordSize * k);
    return bytes;
}

SettingsSave writeSettingsFile(const QString& path, const SettingsWords& words)
{
    switch (replaceFile(path, encodeSettings(words)).outcome) {
    case ReplaceResult::Replaced:
        return SettingsSave::Saved;
    case ReplaceResult::CannotCreate:
        return SettingsSave::CannotCreate;
    case ReplaceResult::WriteFailed:
        break;
    }
    return SettingsSave::WriteFailed;
}

bool settingOn(quint16 word)
{
    return (word & 0xFF) != 0;
}
