// The real dialogs: Czech buttons on the message box, and the save dialog giving a typed name the extension of
// its filter. Each dialog is driven from a timer while it runs its own event loop.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "dialogs/qt_dialogs.h"

using namespace zovuz;

namespace {

// Runs `act` on the first modal dialog of type T once it is open.
template <typename T>
void whenOpen(std::function<void(T*)> act)
{
    // The timer has no parent and deletes itself through deleteLater once it has found its dialog.
    // It must be armed before the code under test opens the dialog, because the dialog's own event
    // loop blocks the caller and only queued events such as these timeouts reach it.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        // activeModalWidget is polled every 10 ms, and a modal widget of another type is skipped.
        // Stopping the timer before act runs means act runs once, even when act spins the event
        // loop by clicking or closing the dialog.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

// Literals with accented letters, such as "Přehrát řešení", go through fromUtf8 so those letters
// arrive whole.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The captions are sorted so the comparison does not depend on the order in which QMessageBox lays
// out its standard buttons, which follows the platform's button layout.
QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// Returns null when no button carries exactly this text. The callers click the result at once, so
// each row's press caption must match a shown caption exactly.
QAbstractButton* buttonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a button set, the sorted captions expected on the box, the caption to click
    // and the answer that click must produce. Sets and answers travel as int and are cast back in
    // the test.
    void messageBoxButtonsAreCzech_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(MessageButtons::Ok) << QStringList{"OK"} << "OK" << int(MessageAnswer::Ok);
        QTest::newRow("yes no") << int(MessageButtons::YesNo) << QStringList{"Ano", "Ne"} << "Ne"
                                << int(MessageAnswer::No);
        QTest::newRow("yes no cancel") << int(MessageButtons::YesNoCancel) << QStringList{"Ano", "Ne", "Storno"}
                                       << "Storno" << int(MessageAnswer::Cancel);
        QTest::newRow("yes") << int(MessageButtons::YesNoCancel) << QStringList{"Ano", "Ne", "Storno"} << "Ano"
                             << int(MessageAnswer::Yes);
    }

    // The lambda runs inside the box's own event loop. It records the captions, title and icon,
    // then clicks, which ends message with the answer compared below. The empty title argument is
    // the case the title check covers.
    void messageBoxButtonsAreCzech()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QStringList shown;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            shown = buttonTexts(box);
            title = box->windowTitle();
            icon = box->icon();
            buttonWithText(box, press)->click();
        });
        QtDialogs dialogs;
        const MessageAnswer result = dialogs.message(nullptr, QStringLiteral("Text"), QString(),
                                                     MessageIcon::Question, MessageButtons(buttons));
        QCOMPARE(shown, texts);
        QCOMPARE(int(result), answer);
        // A box without a title of its own carries the program's.
        QCOMPARE(title, QStringLiteral("Zovuz beta4"));
        QCOMPARE(icon, QMessageBox::Question);
    }

    // An empty press stands for Escape. On this box Escape answers like the last button, index 1,
    // and answers are indices into the caption list given to choice.
    void aChoiceBoxShowsItsButtonsInOrderAndAnswersTheOnePressed_data()
    {
        QTest::addColumn<QString>("press"); // empty: Escape
        QTest::addColumn<int>("answer");
        QTest::newRow("the first") << utf8("Přehrát řešení") << 0;
        QTest::newRow("the last") << QStringLiteral("OK") << 1;
        QTest::newRow("Escape presses the last") << QString() << 1;
    }

    // The captions are gathered unsorted here, unlike buttonTexts, because their order is under
    // test: they must appear as listed, with the first caption as the default button.
    void aChoiceBoxShowsItsButtonsInOrderAndAnswersTheOnePressed()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QStringList shown;
        QString defaultButton;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            defaultButton = box->defaultButton()->text();
            if (press.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else
                buttonWithText(box, press)->click();
        });
        QtDialogs dialogs;
        const int result = dialogs.choice(nullptr, QStringLiteral("Komnatu lze vyhrát."), QString(),
                                          MessageIcon::Information, {utf8("Přehrát řešení"), QStringLiteral("OK")});
        QCOMPARE(shown, QStringList({utf8("Přehrát řešení"), QStringLiteral("OK")}));
        QCOMPARE(defaultButton, utf8("Přehrát řešení"));
        QCOMPARE(result, answer);
    }

    void theOwnersWindowIsActiveAgainWhenABoxCloses_data()
    {
        QTest::addColumn<bool>("inputBox");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void theOwnersWindowIsActiveAgainWhenABoxCloses()
    {
        // A closed box hands the activation to no window on this platform, as on a desktop without a window
        // manager, and the owner's shortcuts would wait for a click.
        QFETCH(bool, inputBox);
        // The line edit inside the owner window is what gets passed as the dialog's parent. After
        // the box is accepted, the window must be active again and focus must be back on that same
        // field, not just somewhere in the window.
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The QDialog cast covers both the message box and the input box, so one accept serves
        // both rows.
        whenOpen<QDialog>([](QDialog* box) { box->accept(); });
        QtDialogs dialogs;
        if (inputBox)
            dialogs.inputBox(field, QStringLiteral("Jméno:"), QString(), QString());
        else
            dialogs.message(field, QStringLiteral("Je pauza."), QString(), MessageIcon::None, MessageButtons::Ok);
        // QTRY_COMPARE polls because activation reaches the window through queued events after the
        // dialog has returned.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void aMessageShowsItsTextAsPlainText()
    {
        // A congratulation or a file name from disk may hold anything that looks like markup.
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            shown = box->text();
            box->accept();
        });
        QtDialogs dialogs;
        dialogs.message(nullptr, QStringLiteral("<b>Gratuluji!</b>"), QString(), MessageIcon::Information,
                        MessageButtons::Ok);
        QCOMPARE(shown, QStringLiteral("<b>Gratuluji!</b>"));
        QCOMPARE(format, Qt::PlainText);
    }

    // The default-extension argument "*.tpn" differs from the filter's "*.tpr", and the result
    // ends in ".tpr", so the selected filter's extension wins. The name is typed into the dialog's
    // own field, found by its object name.
    void aTypedNameWithoutExtensionGetsTheFiltersExtension()
    {
        QTemporaryDir folder;
        QString title;
        QStringList filters;
        whenOpen<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("moje hra"));
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        QtDialogs dialogs;
        const QString path = dialogs.ShowSaveDialog(
            nullptr, QString::fromUtf8("Uložit záznam"),
            {{QString::fromUtf8("Záznamy her (*.tpr)"), QStringLiteral("*.tpr")}}, folder.path(),
            FileDialogOption::PromptOverwrite | FileDialogOption::HideReadOnly, QStringLiteral("*.tpn"));
        QCOMPARE(title, QString::fromUtf8("Uložit záznam"));
        QCOMPARE(filters, QStringList{QString::fromUtf8("Záznamy her (*.tpr)")});
        // "moje hra", which contains a space, comes back inside the chosen folder with ".tpr"
        // appended.
        QCOMPARE(path, folder.filePath(QStringLiteral("moje hra.tpr")));
    }

    // reject ends the dialog without a file, and ShowSaveDialog then returns an empty QString
    // rather than a path.
    void aCancelledFileDialogGivesTheEmptyText()
    {
        QTemporaryDir folder;
        whenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QtDialogs dialogs;
        QCOMPARE(dialogs.ShowSaveDialog(nullptr, QStringLiteral("x"), {{QStringLiteral("a"), QStringLiteral("*.tp")}},
                                        folder.path(), FileDialogOption::PromptOverwrite, QStringLiteral("*.tp")),
                 QString());
    }

    // qtNameFilter keeps a description that already ends with its pattern in parentheses, and
    // otherwise appends it: "Sady" with "*.tp" gives "Sady (*.tp)". extensionOfPattern takes what
    // follows "*.", and gives empty for "*.*" and "*", which name no single extension.
    void filterNames()
    {
        QCOMPARE(qtNameFilter({QString::fromUtf8("Záznamy her (*.tpr)"), QStringLiteral("*.tpr")}),
                 QString::fromUtf8("Záznamy her (*.tpr)"));
        QCOMPARE(qtNameFilter({QStringLiteral("Sady"), QStringLiteral("*.tp")}), QStringLiteral("Sady (*.tp)"));
        QCOMPARE(extensionOfPattern(QStringLiteral("*.tpr")), QStringLiteral("tpr"));
        QCOMPARE(extensionOfPattern(QStringLiteral("*.*")), QString());
        QCOMPARE(extensionOfPattern(QStringLiteral("*")), QString());
    }
};

// QTEST_MAIN builds the QApplication that every dialog and timer above needs.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
