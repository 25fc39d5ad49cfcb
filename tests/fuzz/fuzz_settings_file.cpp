// Any bytes at all read without harm: every whole word the file holds is
// taken as stored, the rest keep their defaults, and a full file written
// back gives the same bytes.

#include "FuzzCheck.h"

#include "records/SettingsFile.h"

#include <QtEndian>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const SettingsRead read = readSettingsFile(writeScratchFile(SettingsFileName, bytes));

    const int whole = int(std::min<size_t>(size / 2, SettingsWordCount));
    FUZZ_REQUIRE(read.opened);
    FUZZ_REQUIRE(read.wordsRead == whole);
    const SettingsWords defaults = defaultSettingsWords();
    for (int k = 0; k < SettingsWordCount; ++k)
        FUZZ_REQUIRE(read.words[k] == (k < whole ? qFromLittleEndian<quint16>(data + 2 * k) : defaults[k]));
    if (whole == SettingsWordCount)
        FUZZ_REQUIRE(encodeSettings(read.words) == bytes.left(2 * SettingsWordCount));
    return 0;
}
