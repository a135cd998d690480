// Qt's own texts in Czech: the translator of Qt's base module is installed when its file is there.

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/common/program_start.h"

using namespace zovuz;

namespace {

QString cancelButtonText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class CzechQtTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the translator, once installed, stays for the rest of the program.
    void withoutTheTranslationFileQtStaysInEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(!loadCzechQtTexts(*QCoreApplication::instance(), empty.path()));
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
    }

    void theStandardButtonsSpeakCzech()
    {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(folder + QStringLiteral("/qtbase_cs.qm")))
            QSKIP("Qt's Czech translations (qt6-translations-l10n) are not installed");
        QVERIFY(loadCzechQtTexts(*QCoreApplication::instance()));
        QCOMPARE(cancelButtonText(), QString::fromUtf8("Zrušit"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Hledat v:"));
    }
};

QTEST_MAIN(CzechQtTextsTest)
#include "czech_qt_texts_test.moc"
