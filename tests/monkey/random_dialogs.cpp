/*
 * Answers each dialog from the run's shared MonkeyRandom and counts every answer in m_answered.
 * Paths come from somePath: an existing entry below the root, a path that cannot work, or a new
 * name in an existing folder with an extension taken from the dialog's filters or from a fixed
 * list. A save dialog that offers recordings remembers the absolute path it returned, so the run
 * can later read that file back as a recording. Typed text comes from someText: either an awkward
 * fixed text or random letters.
 */
#include "random_dialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace zovuz::monkey {

namespace {

// Every file and folder below `root` (root itself among the folders), sorted, so that a seed picks the same one.
QStringList entriesBelow(const QString& root, bool folders)
{
    QStringList found;
    if (folders)
        found << root;
    // Hidden entries are listed as well, so a seed can also pick files the program hides.
    QDirIterator it(root, (folders ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    // QDirIterator gives no fixed order, and the sort keeps a seed's pick the same from run to
    // run.
    found.sort();
    return found;
}

// ".tp" for "*.tp"; the first pattern of the filter the dialog offers.
QString extensionOf(const FileFilter& filter)
{
    // For "*.tp;*.tap" the first section is "*.tp", which gives ".tp"; a first pattern without a
    // leading '*' gives an empty extension.
    const QString first = filter.pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    return first.startsWith(QLatin1Char('*')) ? first.mid(1) : QString();
}

} // namespace

MessageAnswer RandomDialogs::message(QWidget*, const QString&, const QString&, MessageIcon, MessageButtons buttons)
{
    ++m_answered;
    switch (buttons) {
    // A box with only Ok draws nothing from the random source, so it leaves the later draws
    // unchanged.
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return m_random.percent(50) ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return m_random.percent(50) ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        break;
    }
    // Draws 0, 1 or 2 for Yes, No or Cancel.
    const int choice = m_random.below(3);
    return choice == 0 ? MessageAnswer::Yes : choice == 1 ? MessageAnswer::No : MessageAnswer::Cancel;
}

int RandomDialogs::choice(QWidget*, const QString&, const QString&, MessageIcon, const QStringList& buttons)
{
    ++m_answered;
    // With an empty button list, max keeps the bound at 1, so the answer is 0.
    return m_random.below(std::max(1, static_cast<int>(buttons.size())));
}

QString RandomDialogs::inputBox(QWidget*, const QString&, const QString&, const QString& defaultText)
{
    ++m_answered;
    // Of four equal draws, 0 cancels with an empty string, 1 keeps the default, and 2 or 3 give a
    // text of its own.
    const int choice = m_random.below(4);
    if (choice == 0)
        return {}; // cancelled
    if (choice == 1)
        return defaultText;
    return someText();
}

QString RandomDialogs::ShowOpenDialog(QWidget*, const QString&, const FileFilters& filters, const QString&,
                                      FileDialogOptions)
{
    ++m_answered;
    return m_random.percent(25) ? QString() : somePath(filters, false);
}

QString RandomDialogs::ShowSaveDialog(QWidget*, const QString&, const FileFilters& filters, const QString&,
                                      FileDialogOptions, const QString&)
{
    ++m_answered;
    if (m_random.percent(25))
        return {};
    const QString path = somePath(filters, false);
    // Any filter naming .tpr marks the path, whatever extension it got; two such filters add it
    // twice.
    for (const FileFilter& filter : filters)
        if (filter.pattern.contains(QStringLiteral(".tpr")))
            m_recordingTargets << QFileInfo(path).absoluteFilePath();
    return path;
}

QString RandomDialogs::BrowseForFolder(QWidget*, const QString&)
{
    ++m_answered;
    return m_random.percent(25) ? QString() : somePath({}, true);
}

QString RandomDialogs::somePath(const FileFilters& filters, bool folder)
{
    // Draws 0 to 3 try an existing entry, 9 gives a broken path, and 4 to 8 give a new name; with
    // nothing below the root, 0 to 3 also fall through to a new name.
    const int choice = m_random.below(10);
    if (choice < 4) {
        const QStringList existing = entriesBelow(m_root, folder);
        if (!existing.isEmpty())
            return existing[m_random.below(static_cast<int>(existing.size()))];
    }
    if (choice == 9)
        // A folder that is not there, or a folder where a file is wanted.
        return m_random.percent(50) ? m_root + QStringLiteral("/neni/nic.tp") : m_root;
    const QStringList folders = entriesBelow(m_root, true);
    // The list is never empty, because entriesBelow always includes the root among the folders.
    const QString where = folders[m_random.below(static_cast<int>(folders.size()))];
    if (folder)
        return where + QStringLiteral("/nova slozka");
    static const QStringList names = {QStringLiteral("sada"), QStringLiteral("nova"), QStringLiteral("zaznam"),
                                      QStringLiteral("Komnata 1"), QStringLiteral("žluťoučký kůň")};
    static const QStringList extensions = {QStringLiteral(".tp"), QStringLiteral(".tpr"), QStringLiteral(".tap"),
                                           QString(), QStringLiteral(".txt")};
    QString extension = extensions[m_random.below(static_cast<int>(extensions.size()))];
    // Seven times in ten a dialog with filters uses a random filter's first pattern; this can be
    // empty when the pattern has no leading '*'.
    if (!filters.isEmpty() && m_random.percent(70))
        extension = extensionOf(filters[m_random.below(static_cast<int>(filters.size()))]);
    return where + QLatin1Char('/') + names[m_random.below(static_cast<int>(names.size()))] + extension;
}

QString RandomDialogs::someText()
{
    static const QStringList texts = {
        QStringLiteral("Nová sada"), QStringLiteral("a/b"),        QStringLiteral("a\\b"),
        QStringLiteral("<b>ahoj</b>"), QStringLiteral("150"),      QStringLiteral("-5"),
        QStringLiteral("99999999999"), QStringLiteral("   "),      QStringLiteral("Příliš žluťoučký kůň"),
        QStringLiteral("€ ☺ 漢字"),    QStringLiteral("řádek\nřádek"), QStringLiteral("..")};
    if (m_random.percent(60))
        return texts[m_random.below(static_cast<int>(texts.size()))];
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzěščřžýáíéůú ABC0123456789.,-");
    QString text;
    // One text in ten is long, to test fields against overlong input.
    const int length = m_random.percent(10) ? m_random.between(250, 400) : m_random.between(1, 40);
    for (int i = 0; i < length; ++i)
        text += letters[m_random.below(static_cast<int>(letters.size()))];
    return text;
}

} // namespace zovuz::monkey
