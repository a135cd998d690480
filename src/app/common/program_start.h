#pragma once
// The first steps every program takes after creating its QApplication.

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace zovuz {

// Qt's own dialogs and buttons (the file dialogs, "Zrušit", ...) in Czech, like the rest of the program: installs
// the translator qtbase_cs from `folder`. False, and Qt stays in English, when the file is not there.
bool loadCzechQtTexts(QCoreApplication& app,
                      const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The folder the program works in: the folder of its executable (found through the real file, so a launcher
// that links to it changes nothing), or the user's copy of it when that folder cannot be written to.
QString programFolder();

// All of the above for a program's main(): Qt's texts in Czech, the desktop entry named like the program (so that
// a desktop shows the program's icon on its windows), and the folder the program works in, which it returns.
QString prepareProgram(QCoreApplication& app);

} // namespace zovuz
