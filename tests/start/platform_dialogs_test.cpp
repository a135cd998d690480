// The real folder chooser and open dialog as the start window uses them: Qt's own widget dialogs, starting in
// the program's folder (or the folder asked for), giving back the full path chosen, or the empty text when
// cancelled. Each dialog is driven from a timer while it runs its own event loop.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "dialogs/qt_dialogs.h"

using namespace zovuz;

namespace {

// Runs `act` on the file dialog whenever it is open, until the returned timer goes out of scope: a dialog may
// refuse an accept while it is still reading its folder, so the act is repeated until the dialog closes.
std::unique_ptr<QTimer> whileOpen(std::function<void(QFileDialog*)> act)
{
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(dialog);
    });
    poll->start(20);
    return poll;
}

} // namespace

class PlatformDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void folderChooserStartsInTheProgramsFolder()
    {
        QtDialogs dialogs;
        QString shownFirst;
        QString title;
        bool widgetDialog = false;
        const auto driver = whileOpen([&](QFileDialog* dialog) {
            shownFirst = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            widgetDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        const QString chosen = dialogs.BrowseForFolder(nullptr, QStringLiteral("Vyber adresář"));
        QCOMPARE(chosen, QString());
        QCOMPARE(shownFirst, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QCOMPARE(title, QStringLiteral("Vyber adresář"));
        QVERIFY(widgetDialog);
    }

    void folderChooserStartsInTheFolderTheProgramWorksIn()
    {
        // A program installed where it cannot write works in the user's copy of its folder and browses from there.
        QTemporaryDir userCopy;
        QtDialogs dialogs(userCopy.path());
        QString shownFirst;
        const auto driver = whileOpen([&](QFileDialog* dialog) {
            shownFirst = dialog->directory().absolutePath();
            dialog->reject();
        });
        dialogs.BrowseForFolder(nullptr, QStringLiteral("Vyber adresář"));
        QCOMPARE(shownFirst, QDir(userCopy.path()).absolutePath());
    }

    void folderChooserGivesTheChosenFolder()
    {
        QtDialogs dialogs;
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("sady"));
        const QString wanted = QDir(folder.path()).filePath(QStringLiteral("sady"));
        const auto driver = whileOpen([&](QFileDialog* dialog) {
            // The person went into the folder and pressed the dialog's choose button.
            dialog->setDirectory(wanted);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the choice
        });
        QCOMPARE(QDir(dialogs.BrowseForFolder(nullptr, QStringLiteral("Vyber"))).absolutePath(),
                 QDir(wanted).absolutePath());
    }

    void openDialogGivesAnExistingRecording()
    {
        QtDialogs dialogs;
        QTemporaryDir folder;
        const QString recording = QDir(folder.path()).filePath(QStringLiteral("hra.tpr"));
        QFile file(recording);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString shownFirst;
        QStringList filters;
        const auto driver = whileOpen([&](QFileDialog* dialog) {
            shownFirst = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            // The name typed into the dialog's name box.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("hra.tpr"));
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the choice
        });
        const QString chosen = dialogs.ShowOpenDialog(
            nullptr, QStringLiteral("Otevřít záznam"),
            {FileFilter{QStringLiteral("Záznamy her (*.tpr)"), QStringLiteral("*.tpr")}}, folder.path(),
            FileDialogOption::FileMustExist | FileDialogOption::HideReadOnly);
        QCOMPARE(chosen, recording);
        QCOMPARE(shownFirst, QDir(folder.path()).absolutePath());
        QCOMPARE(filters, QStringList{QStringLiteral("Záznamy her (*.tpr)")});
    }
};

QTEST_MAIN(PlatformDialogsTest)
#include "platform_dialogs_test.moc"
