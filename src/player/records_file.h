#pragma once
// Where the player's records are kept: the user's data folder ($XDG_DATA_HOME/zovuz, usually
// ~/.local/share/zovuz).

#include <QStandardPaths>
#include <QString>

namespace zovuz {

inline QString recordsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zovuz/rekordy.txt");
}

} // namespace zovuz
