#include "records/PlayerNames.h"

#include "records/HallOfFame.h"

#include <algorithm>
#include <array>

namespace {

// Windows-1250 bytes 0x80..0xFF; the five bytes the code page leaves unassigned stand for
// the control characters of the same number, as the usual converters read them. Below 0x80
// the code page is ASCII. A table of our own keeps the large conversion library out of the
// program's memory for the sake of a few names.
// Sixteen a row, as the code page's charts show them.
// clang-format off
constexpr std::array<char16_t, 128> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 80
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 90
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F0
};
// clang-format on

// Length in UTF-16 units of the character starting at index i.
qsizetype characterLength(const QString& text, qsizetype i)
{
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

char encodeCharacter(char16_t c)
{
    if (c < 0x80)
        return char(c);
    const auto found = std::find(HighHalf.begin(), HighHalf.end(), c);
    return found == HighHalf.end() ? '?' : char(0x80 + (found - HighHalf.begin()));
}

}  // namespace

int playerNameLength(const QString& name)
{
    int count = 0;
    for (qsizetype i = 0; i < name.size(); i += characterLength(name, i))
        ++count;
    return count;
}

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
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype length = characterLength(cut, i);
        bytes += length == 1 ? encodeCharacter(cut.at(i).unicode()) : '?';
        i += length;
    }
    return bytes;
}

QString decodePlayerName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        name += QChar(b < 0x80 ? char16_t(b) : HighHalf[b - 0x80]);
    }
    return name;
}
