// Any bytes at all read without harm: a file is a whole game in play of ours, byte for byte as
// it would be written again, or damaged, or a newer version's. A whole game the rules could
// have left resumes into a state the main window can show; the rest is set aside unplayed.
// Inputs of the file's size are also tried with their checksum made right, so the checks of
// the game's figures are reached, not only the checksum's.

#include "FuzzCheck.h"

#include "engine/GameInPlayState.h"
#include "engine/GameView.h"
#include "records/DataFolder.h"
#include "records/GameInPlayFile.h"

#include <QtEndian>

namespace {

constexpr int ChecksumAt = GameInPlayFileSize - 4;

// Bit by bit, apart from the game's table-driven one: zlib's CRC-32.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

void checkResumed(const GameInPlay& game)
{
    GameState state;
    resumeGame(state, game);
    FUZZ_REQUIRE(gameInPlayOf(state) == game);
    FUZZ_REQUIRE(!state.selection.ballSelected);
    const GameView view = gameView(state);
    for (const CellView& cell : view.cells)
        FUZZ_REQUIRE(cell.picture == NoPicture || inRange(cell.picture, 0, PictureCount - 1));
    for (const int picture : view.colourOrder)
        FUZZ_REQUIRE(inRange(picture, 0, ColourCount - 1));
    FUZZ_REQUIRE(inRange(view.turn, 1, ColourCount));
    FUZZ_REQUIRE(isBall(state.currentColour()));
    for (const GaugeView& gauge : {view.lifeGauge, view.freeCellsGauge, view.recordGauge})
        FUZZ_REQUIRE(inRange(gauge.value, 0, 100));
    FUZZ_REQUIRE(inRange(view.freeCells, 0, AvailableCells));
}

void check(const QByteArray& bytes)
{
    const GameInPlayRead read = readGameInPlayFile(writeScratchFile(GameInPlayFileName, bytes));
    FUZZ_REQUIRE(read.outcome == GameInPlayRead::Read || read.outcome == GameInPlayRead::Damaged
                 || read.outcome == GameInPlayRead::TooNew);
    const GameInPlayRead decoded = decodeGameInPlay(bytes);
    FUZZ_REQUIRE(decoded.outcome == read.outcome);
    if (read.outcome != GameInPlayRead::Read)
        return;
    FUZZ_REQUIRE(bytes.size() == GameInPlayFileSize);
    FUZZ_REQUIRE(qFromLittleEndian<quint32>(bytes.constData() + ChecksumAt) == crc32(bytes.left(ChecksumAt)));
    FUZZ_REQUIRE(decoded.stored == read.stored);
    FUZZ_REQUIRE(encodeGameInPlay(read.stored) == bytes);
    if (isPlayable(read.stored.game))
        checkResumed(read.stored.game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = inputBytes(data, size);
    check(bytes);
    if (bytes.size() == GameInPlayFileSize) {
        qToLittleEndian(crc32(bytes.left(ChecksumAt)), bytes.data() + ChecksumAt);
        check(bytes);
    }
    return 0;
}
