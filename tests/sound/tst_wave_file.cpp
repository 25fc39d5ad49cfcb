// Reading the sound out of a RIFF WAVE image: small images built by hand, then the built-in effects.
#include "sound/EffectNames.h"
#include "sound/WaveFile.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

namespace {

// Builds WAVE images byte by byte, hands them to readWave and compares the Wave that comes back
// with what went in. The helpers nest: le16 and le32 write little-endian numbers, chunk and fmt
// wrap them in tagged chunks, and image puts the RIFF header in front of the joined chunks.
// readsImages runs over rows made this way, some playable and some not; a last test puts the
// effects from the program's resources through the same readWave.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A literal's bytes, zeros included.
template <qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// A chunk as a writer lays it out: tag, size, body, and a pad byte after an odd body.
QByteArray chunk(const char* tag, const QByteArray& body)
{
    // The size counts the body alone, without the eight header bytes or the pad: chunk("junk",
    // "abc") stores 3 yet takes 8 + 3 + 1 = 12 bytes. Four bytes are read from the tag, hence the
    // space in "fmt ".
    QByteArray c = QByteArray(tag, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// A chunk whose size says more than the image holds.
QByteArray cutChunk(const char* tag, quint32 claimedSize, const QByteArray& body)
{
    return QByteArray(tag, 4) + le32(claimedSize) + body;
}

QByteArray fmt(quint16 formatTag, quint16 channels, quint32 sampleRate, quint16 bitsPerSample,
               const QByteArray& extension = {})
{
    // Bytes in one frame, a sample for each channel: 2 * 16 / 8 = 4 for 16-bit stereo. The
    // division drops any remainder, so the 12-bit row gets 1.
    const quint16 blockAlign = quint16(channels * bitsPerSample / 8);
    return chunk("fmt ", le16(formatTag) + le16(channels) + le32(sampleRate) + le32(sampleRate * blockAlign)
                             + le16(blockAlign) + le16(bitsPerSample) + extension);
}

QByteArray image(const QByteArrayList& chunks, const char* riff = "RIFF", const char* form = "WAVE")
{
    const QByteArray body = QByteArray(form, 4) + chunks.join();
    // The size leaves out the tag and the size field themselves: image({}) stores 4, for the form
    // alone, and is 12 bytes long.
    return QByteArray(riff, 4) + le32(quint32(body.size())) + body;
}

const QByteArray Samples16 = QByteArray::fromHex("0000ff7f0180feff1000");  // five 16-bit samples
const QByteArray Samples8 = QByteArray::fromHex("807fff");                 // three 8-bit samples
const QByteArray MonoPcm16 = fmt(1, 1, 22050, 16);

}  // namespace

class TestWaveFile : public QObject {
    Q_OBJECT

private slots:
    void readsImages_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("playable");
        // What a playable image holds:
        QTest::addColumn<quint16>("channels");
        QTest::addColumn<quint32>("sampleRate");
        QTest::addColumn<quint16>("bitsPerSample");
        QTest::addColumn<QByteArray>("samples");

        const auto playable = [](const char* name, const QByteArray& wave, quint16 channels, quint32 rate, quint16 bits,
                                 const QByteArray& samples) {
            // Values must follow the order and the exact types of the columns, which is why the
            // other helper casts its zeros to quint16 and quint32.
            QTest::newRow(name) << wave << true << channels << rate << bits << samples;
        };
        const auto notPlayable = [](const char* name, const QByteArray& wave) {
            // The zeros only fill the row: readsImages returns before it fetches them.
            QTest::newRow(name) << wave << false << quint16(0) << quint32(0) << quint16(0) << QByteArray();
        };
        const QByteArray data16 = chunk("data", Samples16);

        playable("mono 16-bit", image({MonoPcm16, data16}), 1, 22050, 16, Samples16);
        playable("chunks before and after data",
                 image({chunk("LIST", bytes("INFOISFT\x04\0\0\0Bim\0")), MonoPcm16, data16,
                        chunk("alia", QByteArray(4, '\0')), chunk("mark", QByteArray(12, 'm'))}),
                 1, 22050, 16, Samples16);
        playable("odd chunk and its pad byte", image({chunk("junk", "abc"), MonoPcm16, data16}), 1, 22050, 16,
                 Samples16);
        playable("odd data chunk, pad byte, then a marker",
                 image({fmt(1, 1, 11025, 8), chunk("data", Samples8), chunk("mark", "0123")}), 1, 11025, 8, Samples8);
        playable("stereo 16-bit", image({fmt(1, 2, 44100, 16), chunk("data", Samples16.left(8))}), 2, 44100, 16,
                 Samples16.left(8));
        playable("format with an extension", image({fmt(1, 1, 22050, 16, le16(0)), data16}), 1, 22050, 16, Samples16);

        notPlayable("data before fmt", image({data16, MonoPcm16}));
        notPlayable("data runs past the end", image({MonoPcm16, cutChunk("data", 100, Samples16)}));
        // LIST claims 1000 bytes where 22 are left, 4 of its own and the 18 of the data chunk, so
        // the data chunk lies inside the claim and must not be found by looking further.
        notPlayable("chunk before data runs past the end", image({MonoPcm16, cutChunk("LIST", 1000, "INFO"), data16}));
        notPlayable("no data chunk", image({MonoPcm16, chunk("LIST", "INFO")}));
        notPlayable("only the header", image({}));
        notPlayable("empty data", image({MonoPcm16, chunk("data", {})}));
        notPlayable("not RIFF", image({MonoPcm16, data16}, "RIFX"));
        notPlayable("not WAVE", image({MonoPcm16, data16}, "RIFF", "AVI "));
        notPlayable("shorter than a header", bytes("RIFF\4\0\0\0WAV"));
        notPlayable("empty image", QByteArray());
        // The eight bytes are two whole 32-bit frames, so the format tag alone makes this row
        // unplayable.
        notPlayable("format tag of floats", image({fmt(3, 1, 22050, 32), chunk("data", Samples16.left(8))}));
        notPlayable("format tag of ADPCM", image({fmt(2, 1, 22050, 16), data16}));
        // Leaves out the chunk's eight header bytes and the last two of its body, so the format
        // ends just before the bits per sample.
        notPlayable("format chunk too short", image({chunk("fmt ", MonoPcm16.mid(8, 14)), data16}));
        // A frame takes 2 * 2 = 4 bytes, and 6 bytes make one and a half.
        notPlayable("half a stereo frame", image({fmt(1, 2, 22050, 16), chunk("data", Samples16.left(6))}));
        notPlayable("no channels", image({fmt(1, 0, 22050, 16), data16}));
        notPlayable("sample rate 0", image({fmt(1, 1, 0, 16), data16}));
        notPlayable("12-bit samples", image({fmt(1, 1, 22050, 12), data16}));
    }
    void readsImages()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, playable);
        const Wave wave = readWave(image);
        QCOMPARE(wave.playable(), playable);
        if (!playable)
            return;
        QFETCH(quint16, channels);
        QFETCH(quint32, sampleRate);
        QFETCH(quint16, bitsPerSample);
        QFETCH(QByteArray, samples);
        QCOMPARE(wave.formatTag, quint16(1));
        QCOMPARE(wave.channels, channels);
        QCOMPARE(wave.sampleRate, sampleRate);
        QCOMPARE(wave.bitsPerSample, bitsPerSample);
        QCOMPARE(wave.samples, samples);
    }

    // The effects play straight from the program's pages, so the samples must not be a copy.
    void sharesTheImagesBytes()
    {
        // The header takes 12 bytes, LIST 12 and the format 24, so the data tag stands at 48 and
        // the samples begin at 56.
        const QByteArray wave = image({chunk("LIST", "INFO"), MonoPcm16, chunk("data", Samples16)});
        const Wave read = readWave(wave);
        QVERIFY(read.playable());
        QCOMPARE(read.samples.constData(), wave.constData() + wave.indexOf("data") + 8);
    }

    void readsTheBuiltInEffects_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the program's own list, so a name added there is tested with no
        // change here, and fails if its resource is missing.
        for (const QString& name : effectNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void readsTheBuiltInEffects()
    {
        QFETCH(QString, name);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const Wave wave = readWave(file.readAll());
        QVERIFY(wave.playable());
        QCOMPARE(wave.sampleRate, quint32(22050));
        QCOMPARE(wave.channels, quint16(1));
        QCOMPARE(wave.bitsPerSample, quint16(16));
    }
};

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wave_file.moc"
