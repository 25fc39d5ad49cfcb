// Where the game keeps its files: named folder, per-user folder of an installed game, or
// beside the executable, decided from the layout around the executable's folder.
#include "records/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class DataFolderChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void thisProgramMakesTheFolder_data();
    void thisProgramMakesTheFolder();
};

namespace {

// The AppStream file an installation of this build carries, from its executable's folder.
const QString Marker = QStringLiteral(BIMBULA_INSTALLED_MARKER);

void touch(const QString& path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

void DataFolderChoiceTest::choosesTheFolder_data()
{
    QTest::addColumn<QString>("layout");    // files made around prefix/program/
    QTest::addColumn<QString>("named");     // --data-dir, relative to the temporary folder
    QTest::addColumn<QString>("expected");  // "program", "per-user" or the named folder

    const QString otherProgram = QFileInfo(Marker).path() + QStringLiteral("/org.example.Other.metainfo.xml");
    QTest::newRow("a build folder") << ""
                                    << ""
                                    << "program";
    QTest::newRow("an unpacked folder with the files beside it") << "HISCORE.DAT settings.dat"
                                                                 << ""
                                                                 << "program";
    QTest::newRow("installed") << Marker << ""
                               << "per-user";
    // Root may write anywhere: whether the folder is writable must not decide.
    QTest::newRow("installed, the data files beside it too") << Marker + " HISCORE.DAT settings.dat"
                                                             << ""
                                                             << "per-user";
    QTest::newRow("an install layout of another program") << otherProgram << ""
                                                          << "program";
    QTest::newRow("the AppStream file beside the executable") << QFileInfo(Marker).fileName() << ""
                                                              << "program";
    QTest::newRow("named, installed") << Marker << "named"
                                      << "named";
    QTest::newRow("named, portable") << ""
                                     << "named"
                                     << "named";
    QTest::newRow("named with dots") << Marker << "a/../named/."
                                     << "named";
}

void DataFolderChoiceTest::choosesTheFolder()
{
    QFETCH(QString, layout);
    QFETCH(QString, named);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("prefix/program"));
    QVERIFY(QDir().mkpath(program));
    for (const QString& file : layout.split(u' ', Qt::SkipEmptyParts))
        touch(QDir::cleanPath(program + u'/' + file));
    const QString perUser = root.filePath(QStringLiteral("home/.local/share/bimbula"));

    // A relative folder counts from the working folder, as a shell user means it.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const QString chosen = DataFolder::choosePath(named, program, perUser);
    QVERIFY(QDir::setCurrent(workingFolder));

    const QString want = expected == "program" ? program : expected == "per-user" ? perUser : root.filePath(expected);
    QCOMPARE(DataFolder(chosen).path(), QDir::cleanPath(want));
    QCOMPARE(DataFolder::isInstalled(program), layout.split(u' ').contains(Marker));
}

void DataFolderChoiceTest::thisProgramMakesTheFolder_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("named") << true;
    QTest::newRow("the test's own folder, a build folder") << false;
}

// This test runs from the build folder: it counts as portable, as the game there does.
void DataFolderChoiceTest::thisProgramMakesTheFolder()
{
    QFETCH(bool, named);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString wanted = named ? root.filePath(QStringLiteral("new/folder")) : QCoreApplication::applicationDirPath();
    const DataFolder folder = DataFolder::forThisProgram(named ? wanted : QString());
    QCOMPARE(folder.path(), QDir::cleanPath(wanted));
    QVERIFY(QFileInfo(folder.path()).isDir());
    QCOMPARE(folder.hallOfFameFile(), QDir(wanted).filePath(QStringLiteral("HISCORE.DAT")));
    QCOMPARE(folder.settingsFile(), QDir(wanted).filePath(QStringLiteral("settings.dat")));
}

QTEST_GUILESS_MAIN(DataFolderChoiceTest)
#include "tst_install_datafolder.moc"
