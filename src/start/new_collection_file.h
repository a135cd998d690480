#pragma once

// "Přidat sadu" of the start window's Editor pop-up: a collection file created under a name the player types,
// ready to be listed, edited and played. The name the input box offers is the moment of creation, so that
// collections added one after another never collide by default.

#include <QDateTime>
#include <QString>

#include "cave/collection_file.h"

namespace zovuz {

struct Edition;

// The date as DDMMYY followed by the time as HHMM: 1702011530 for 17 February 2001, 15:30.
QString defaultCollectionFileName(const QDateTime& now);

// The typed answer without a ".tp" ending, whatever its capitals.
QString withoutCollectionEnding(const QString& answer);

// Whether the answer names a file in the folder of collections itself: not empty, no folder separators, not a
// name of the folder or of its parent.
bool isPlainFileName(const QString& name);

// The collection the file starts with: named after the typed file name (cut to what a name line holds), cave 1
// the edition's new cave and the only possible first cave, author "Ty", description "Tady bude popis", 1500
// points and the congratulation "Gratuluji!".
Collection collectionForNewFile(const QString& typedName, const Edition& edition);

} // namespace zovuz
