/*
 * Helpers for a new collection file: a default file name taken from a timestamp, trimming and
 * checking the typed name, and the collection the file starts with.
 */
#include "start/new_collection_file.h"

#include "cave/collection_file.h"
#include "editions/edition.h"
#include "dialogs/qt_text.h"

namespace zovuz {

namespace {

// The most bytes a name line's length character can count.
constexpr std::size_t MaxCollectionName = 190;

} // namespace

QString defaultCollectionFileName(const QDateTime& now)
{
    return now.toString(QStringLiteral("ddMMyyHHmm"));
}

QString withoutCollectionEnding(const QString& answer)
{
    if (answer.endsWith(QStringLiteral(".tp"), Qt::CaseInsensitive))
        return answer.chopped(3);
    return answer;
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

Collection collectionForNewFile(const QString& typedName, const Edition& edition)
{
    Collection collection = newCollection(edition.caveLineHasSlime);
    // The cut counts bytes of the CP1250 text, not QString characters.
    collection.name = toCp1250(typedName).substr(0, MaxCollectionName);
    return collection;
}

} // namespace zovuz
