// Zovuz 0.9999 beta4: the start window, with the game window, the collection editor and the cave editor behind it.

#include <QApplication>

#include "app/program/run_program.h"
#include "editions/edition.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return zovuz::runProgram(app, zovuz::Edition::current());
}
