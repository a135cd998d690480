// Zovuz 0.999 beta3: the start window with the Editor pop-up, the game window, the collection editor and the cave editor.

#include <QApplication>

#include "app/program/run_program.h"
#include "editions/edition.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return zovuz::runProgram(app, zovuz::Edition::get(zovuz::EditionId::V0999));
}
