// The file types as a desktop sees them: the shared-mime-info definition is compiled with update-mime-database
// into a folder of its own, and Qt's MIME database (which reads the same cache a file manager reads) names the
// shipped collections, recordings and game files by it, with their Czech descriptions and the icons drawn for
// them. Nothing is installed: XDG_DATA_DIRS points at the temporary folder before the database is first used.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QTemporaryDir& dataDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

class FileTypesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString mime = dataDir().path() + QStringLiteral("/mime");
        QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
        QVERIFY(QFile::copy(QStringLiteral(ZOVUZ_INSTALL_DIR "/zovuz-mime.xml"),
                            mime + QStringLiteral("/packages/zovuz.xml")));
        // Ours first, then the system's own types (text/plain, which ours derive from).
        qputenv("XDG_DATA_DIRS", (dataDir().path() + QStringLiteral(":/usr/share")).toLocal8Bit());
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {mime});
        QVERIFY(update.waitForFinished(30000));
        QCOMPARE(update.exitCode(), 0);
        const QByteArray complaints = update.readAllStandardError();
        QVERIFY2(complaints.isEmpty(), complaints.constData());
    }

    void theShippedFilesAreKnownByType_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("czech");
        const QString collection = QStringLiteral("application/x-zovuz-collection");
        QTest::newRow("a collection") << "komnaty/01_vyuka.tp" << collection << utf8("Sada komnat pro Zovuza");
        QTest::newRow("a collection of 0.999") << "editions/0.999/Komnaty/podzemi.tp" << collection
                                               << utf8("Sada komnat pro Zovuza");
        QTest::newRow("a recording") << "demo.tpr" << QStringLiteral("application/x-zovuz-recording")
                                     << utf8("Záznam hry Zovuz");
        QTest::newRow("a game file of 0.9") << "editions/0.9/Komnaty/jeskyne.tap"
                                            << QStringLiteral("application/x-zovuz-game")
                                            << utf8("Herní soubor Zovuza 0.9");
    }

    void theShippedFilesAreKnownByType()
    {
        QFETCH(QString, file);
        QFETCH(QString, type);
        QFETCH(QString, czech);
        const QMimeDatabase database;
        const QMimeType found = database.mimeTypeForFile(QStringLiteral(ZOVUZ_DATA_DIR "/") + file);
        QCOMPARE(found.name(), type);
        QVERIFY(found.inherits(QStringLiteral("text/plain")));
        QCOMPARE(found.iconName(), QString(type).replace(QLatin1Char('/'), QLatin1Char('-')));
        QVERIFY2(QFile::exists(QStringLiteral(ZOVUZ_ICONS_DIR "/") + found.iconName() + QStringLiteral(".svg")),
                 qPrintable(found.iconName()));

        // The description a Czech desktop shows: QMimeType follows the default locale.
        QLocale::setDefault(QLocale(QLocale::Czech));
        QCOMPARE(database.mimeTypeForName(type).comment(), czech);
        QLocale::setDefault(QLocale::c());
        QVERIFY(database.mimeTypeForName(type).comment().startsWith(QStringLiteral("Zovuz")));
    }

    // A file's name decides: the scrambled capitals of a collection are nothing a byte pattern could tell, and a
    // file named otherwise is not claimed for Zovuz.
    void theNameDecides()
    {
        const QMimeDatabase database;
        QCOMPARE(database.mimeTypeForFile(QStringLiteral("sada.TP"), QMimeDatabase::MatchExtension).name(),
                 QStringLiteral("application/x-zovuz-collection"));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("sada"));
        QVERIFY(QFile::copy(QStringLiteral(ZOVUZ_DATA_DIR "/komnaty/01_vyuka.tp"), copy));
        QVERIFY(!database.mimeTypeForFile(copy).name().contains(QStringLiteral("zovuz")));
    }
};

QTEST_GUILESS_MAIN(FileTypesTest)
#include "file_types_test.moc"
