// The player's name handling, seen through a sink that records what it was asked to play.
#include "sound/EffectNames.h"
#include "sound/EffectPlayer.h"
#include "sound/SoundSink.h"

#include <QtTest>

namespace {

class RecordingSink : public SoundSink {
public:
    void play(const QString& effectName) override { played << effectName; }
    QStringList played;
};

}  // namespace

class TestEffectPlayer : public QObject {
    Q_OBJECT

private slots:
    void resolvesNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("played");
        const QStringList step{"FX_STEP"};
        const QStringList nothing;
        QTest::newRow("lower case") << "fx_step" << step;
        QTest::newRow("upper case") << "FX_STEP" << step;
        QTest::newRow("blanks around") << " fx_step " << step;
        QTest::newRow("tab and newline") << "\tfx_step\n" << step;
        QTest::newRow("other controls") << QStringLiteral("\x01"
                                                          "fx_step"
                                                          "\x7f")
                                        << step;
        QTest::newRow("no-break space") << QStringLiteral("\u00a0fx_step") << step;
        QTest::newRow("mixed case") << "Fx_Click" << QStringList{"FX_CLICK"};
        QTest::newRow("sound button") << "Fx_click" << QStringList{"FX_CLICK"};
        QTest::newRow("preview jump") << "fx_jump" << QStringList{"FX_JUMP"};
        QTest::newRow("preview top") << "fx_top" << QStringList{"FX_TOP"};
        QTest::newRow("preview skip") << "fx_skip" << QStringList{"FX_SKIP"};
        QTest::newRow("preview surp") << "fx_surp" << QStringList{"FX_SURP"};
        QTest::newRow("preview win") << "fx_win" << QStringList{"FX_WIN"};
        QTest::newRow("preview lose") << "fx_lose" << QStringList{"FX_LOSE"};
        QTest::newRow("empty") << "" << nothing;
        QTest::newRow("only blanks") << " \t " << nothing;
        QTest::newRow("unknown") << "fx_nope" << nothing;
        QTest::newRow("blank inside") << "fx_ step" << nothing;
        QTest::newRow("prefix of a name") << "fx_ste" << nothing;
        QTest::newRow("longer than a name") << "fx_steps" << nothing;
        QTest::newRow("with extension") << "fx_step.wav" << nothing;
        QTest::newRow("kelvin sign for K") << QStringLiteral("fx_clic\u212a") << nothing;
    }
    void resolvesNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, played);
        RecordingSink sink;
        EffectPlayer player(sink);
        player.play(name);
        QCOMPARE(sink.played, played);
        QCOMPARE(resolveEffectName(name), played.value(0));
    }

    // The sink decides what a new sound does to the one playing; the player
    // must hand on every call, a repeat included, in order.
    void passesEveryCallOn()
    {
        RecordingSink sink;
        EffectPlayer player(sink);
        player.play("fx_step");
        player.play("fx_top");
        player.play("fx_nope");
        player.play("FX_TOP");
        QCOMPARE(sink.played, (QStringList{"FX_STEP", "FX_TOP", "FX_TOP"}));
    }

    // Calls come in fast from event handlers and timers; every known name among them
    // reaches the sink, the unknown and empty ones do not. What a call costs: bench/.
    void handsOnManyCalls()
    {
        RecordingSink sink;
        EffectPlayer player(sink);
        const QStringList names{" fx_step ", "Fx_Click", "fx_nope", ""};
        const QStringList known{"FX_STEP", "FX_CLICK"};  // what the first two stand for
        QStringList expected;
        for (int i = 0; i < 2000; ++i) {
            const qsizetype n = i % names.size();
            player.play(names[n]);
            if (n < known.size())
                expected << known[n];
        }
        QCOMPARE(sink.played, expected);
    }
};

QTEST_GUILESS_MAIN(TestEffectPlayer)
#include "tst_effect_player.moc"
