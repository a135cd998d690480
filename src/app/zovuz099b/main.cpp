// Zovuz 0.99 beta2: the start window with the games of its folder Komnaty and their starting caves, and the game window.

#include <QApplication>

#include "app/program/run_program.h"
#include "editions/edition.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return zovuz::runProgram(app, zovuz::Edition::get(zovuz::EditionId::V099));
}
