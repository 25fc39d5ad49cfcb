// Finding and loading the effects module, from folders laid out case by case. Without a sound
// device a module that loads still gives no output, so what is checked is which file was
// loaded; tst_sound_device plays through a module that is found.
#include "sound/EffectModuleLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a folder holds under the module's file name.
enum class Holds { Nothing, Module, Text, OtherLibrary };

QString builtModule()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(EffectModuleLoader::fileName());
}

bool fill(const QString& folder, Holds holds)
{
    const QString target = QDir(folder).filePath(EffectModuleLoader::fileName());
    switch (holds) {
    case Holds::Nothing:
        return true;
    case Holds::Module:
        return QFile::copy(builtModule(), target);
    case Holds::OtherLibrary:
        return QFile::copy(QStringLiteral(OTHER_LIBRARY), target);
    case Holds::Text: {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0;
    }
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Holds>)

class TestEffectModule : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A module that is missing or broken leaves the game silent, and silent on stderr too.
        QTest::failOnWarning(QRegularExpression(".*"));
    }

    void theBuildHasTheModuleBesideTheExecutables()
    {
        QVERIFY2(QFileInfo(builtModule()).isFile(), qPrintable(builtModule()));
    }

    void looksBesideTheExecutableFirst()
    {
        const QStringList folders = EffectModuleLoader::defaultFolders();
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders[0], QCoreApplication::applicationDirPath());
        // The installed place is another folder, below the executable's parent.
        QVERIFY(folders[1] != folders[0]);
        QVERIFY2(folders[1].startsWith(QFileInfo(folders[0]).path() + '/'), qPrintable(folders[1]));

        EffectModuleLoader module(folders);
        module.output();
        QCOMPARE(module.loadedFrom(), builtModule());
    }

    void findsTheFirstThatLoads_data()
    {
        QTest::addColumn<QList<Holds>>("folders");
        QTest::addColumn<int>("used");  // the folder whose file is loaded; -1: none
        using enum Holds;
        QTest::newRow("no folders") << QList<Holds>{} << -1;
        QTest::newRow("missing") << QList<Holds>{Nothing} << -1;
        QTest::newRow("not a library") << QList<Holds>{Text} << -1;
        QTest::newRow("another library") << QList<Holds>{OtherLibrary} << -1;
        QTest::newRow("missing everywhere") << QList<Holds>{Nothing, Nothing} << -1;
        QTest::newRow("a copy of the module") << QList<Holds>{Module} << 0;
        QTest::newRow("past a missing one") << QList<Holds>{Nothing, Module} << 1;
        QTest::newRow("past one that is not a library") << QList<Holds>{Text, Module} << 1;
        QTest::newRow("past another library") << QList<Holds>{OtherLibrary, Module} << 1;
        QTest::newRow("the first of two") << QList<Holds>{Module, Module} << 0;
    }
    void findsTheFirstThatLoads()
    {
        QFETCH(QList<Holds>, folders);
        QFETCH(int, used);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QStringList paths;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            paths << root.filePath(QString::number(i));
            QVERIFY(QDir().mkpath(paths.last()));
            QVERIFY(fill(paths.last(), folders[i]));
        }
        const QString expected = used < 0 ? QString() : QDir(paths[used]).filePath(EffectModuleLoader::fileName());

        EffectModuleLoader module(paths);
        QCOMPARE(module.loadedFrom(), QString());  // nothing happens before the first effect
        EffectOutput* output = module.output();
        QCOMPARE(module.loadedFrom(), expected);
        if (used < 0)
            QCOMPARE(output, nullptr);

        // The first call decides: a module put in place later is not looked for.
        for (const QString& path : std::as_const(paths)) {
            QFile::remove(QDir(path).filePath(EffectModuleLoader::fileName()));
            QVERIFY(fill(path, Holds::Module));
        }
        QCOMPARE(module.output(), output);
        QCOMPARE(module.loadedFrom(), expected);
    }
};

QTEST_GUILESS_MAIN(TestEffectModule)
#include "tst_effect_module.moc"
