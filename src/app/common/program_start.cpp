#include "app/common/program_start.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdlib>
#include <iostream>

#include "app/common/program_folders.h"

namespace zovuz {

bool loadCzechQtTexts(QCoreApplication& app, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_cs"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString programFolder()
{
    // applicationFilePath() is the real file of the running program, with every symbolic link resolved.
    const std::filesystem::path executable = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::filesystem::path folder =
        usableProgramFolder(executable, userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), std::cerr);
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

QString prepareProgram(QCoreApplication& app)
{
    loadCzechQtTexts(app);
    // Installed desktop entries are named like the programs: zovuz09999b.desktop.
    QGuiApplication::setDesktopFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    return programFolder();
}

} // namespace zovuz
