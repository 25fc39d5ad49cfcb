// The eight built-in WAVE files: the format every player of the game expects.
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

// Check error before the other fields: a failed parse leaves whatever was read up to that point.
struct Wave {
    QByteArray error;  // empty when the file is well formed
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    QByteArray data;
    QByteArrayList otherChunks;
};

// Reads from a raw pointer, so the position need not be aligned and the host's byte order does not
// matter. The caller must have checked that the bytes are there.
quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// Walks the RIFF chunks the way a player does: "fmt " before "data", others skipped.
Wave readWave(const QByteArray& file)
{
    Wave w;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        w.error = "no RIFF/WAVE header";
        return w;
    }
    // The RIFF size leaves out the tag and the size field itself, so a 100-byte file must say 92.
    // Bytes appended after the RIFF data fail here.
    if (u32(file.constData() + 4) != quint32(file.size() - 8)) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos < file.size()) {
        if (file.size() - pos < 8) {
            w.error = "truncated chunk header";
            return w;
        }
        const QByteArray tag = file.mid(pos, 4);
        const quint32 size = u32(file.constData() + pos + 4);
        const char* body = file.constData() + pos + 8;
        // Checked before any branch touches the body, so the reads below stay inside the file.
        if (file.size() - pos - 8 < qsizetype(size)) {
            w.error = "chunk " + tag + " runs past the end";
            return w;
        }
        if (tag == "fmt ") {
            // The fields read below fill bytes 0 to 15 exactly.
            if (size != 16) {
                w.error = "fmt chunk is not 16 bytes";
                return w;
            }
            w.formatTag = u16(body);
            w.channels = u16(body + 2);
            w.sampleRate = u32(body + 4);
            w.byteRate = u32(body + 8);
            w.blockAlign = u16(body + 12);
            w.bitsPerSample = u16(body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat) {
                w.error = "data before fmt";
                return w;
            }
            // Copies the samples, so the result outlives the file's buffer.
            w.data = QByteArray(body, size);
        } else {
            w.otherChunks << tag;
        }
        // Chunks start at even offsets, and the padding byte is not counted in the size: a size of
        // 5 moves on by 14.
        pos += 8 + size + (size & 1);
    }
    // Null means that no data chunk came; a chunk of size zero is empty but not null and passes
    // here.
    if (w.data.isNull())
        w.error = "no data chunk";
    return w;
}

// An odd last byte would be dropped by the division, which is why format() checks for an even
// size.
QVector<qint16> pcm(const QByteArray& data)
{
    QVector<qint16> s(data.size() / 2);
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i);
    return s;
}

}  // namespace

class TestSoundAssets : public QObject {
    Q_OBJECT

private:
    // One table for both tests; levels() fetches only the name. The other chunks are compared in
    // file order.
    void addSounds()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QByteArrayList>("otherChunks");
        const QByteArrayList none;
        const QByteArrayList markers{"alia", "mark"};
        QTest::newRow("click") << "FX_CLICK" << 13671 << none;
        QTest::newRow("jump") << "FX_JUMP" << 18963 << none;
        QTest::newRow("lose") << "FX_LOSE" << 30429 << none;
        QTest::newRow("skip") << "FX_SKIP" << 32826 << markers;
        QTest::newRow("step") << "FX_STEP" << 8379 << none;
        QTest::newRow("surp") << "FX_SURP" << 45423 << none;
        QTest::newRow("top") << "FX_TOP" << 28894 << markers;
        QTest::newRow("win") << "FX_WIN" << 35721 << none;
    }

    // A resource that cannot be opened is reported through error, so one check in the tests covers
    // it and a malformed file.
    static Wave load(const QString& name)
    {
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(name));
        if (!f.open(QIODevice::ReadOnly)) {
            Wave missing;
            missing.error = "not among the resources";
            return missing;
        }
        return readWave(f.readAll());
    }

private slots:
    void format_data() { addSounds(); }
    void format()
    {
        QFETCH(QString, name);
        QFETCH(int, samples);
        QFETCH(QByteArrayList, otherChunks);
        const Wave w = load(name);
        QVERIFY2(w.error.isEmpty(), w.error.constData());
        QCOMPARE(w.formatTag, quint16(1));
        QCOMPARE(w.channels, quint16(1));
        QCOMPARE(w.sampleRate, quint32(22050));
        QCOMPARE(w.byteRate, quint32(44100));
        QCOMPARE(w.blockAlign, quint16(2));
        QCOMPARE(w.bitsPerSample, quint16(16));
        QCOMPARE(w.data.size() % 2, 0);
        // Lengths may differ by a twentieth, rounded down: for 8379 samples that is 418, so 7961
        // to 8797 pass.
        QVERIFY2(std::abs(w.data.size() / 2 - samples) <= samples / 20,
                 qPrintable(QStringLiteral("%1 samples").arg(w.data.size() / 2)));
        QCOMPARE(w.otherChunks, otherChunks);
    }

    // Audible, not clipped, and no click where playback starts or stops.
    void levels_data() { addSounds(); }
    void levels()
    {
        QFETCH(QString, name);
        const Wave w = load(name);
        QVERIFY2(w.error.isEmpty(), w.error.constData());
        const QVector<qint16> s = pcm(w.data);
        QVERIFY(!s.isEmpty());
        int peak = 0;
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (qint16 v : s)
            peak = std::max(peak, std::abs(int(v)));
        // Relative to full scale: peaks from 16423 to 29203 pass. All-zero samples give minus
        // infinity and fail the lower bound.
        const double peakDb = 20 * std::log10(peak / 32767.0);
        QVERIFY2(peakDb > -6 && peakDb < -1, qPrintable(QStringLiteral("peak %1 dBFS").arg(peakDb)));
        // 300 is about 1% of full scale, a step too small to be heard as a click.
        QVERIFY2(std::abs(s.first()) < 300, qPrintable(QStringLiteral("first sample %1").arg(s.first())));
        QVERIFY2(std::abs(s.last()) < 300, qPrintable(QStringLiteral("last sample %1").arg(s.last())));
    }
};

QTEST_GUILESS_MAIN(TestSoundAssets)
#include "tst_sound_assets.moc"
