#pragma once
// What every program does once it has picked its edition: the start window, with the game window and, where the
// edition has them, the collection editor and the cave editor behind it, each working in the program's own
// folder. A program's main() is only
//
//     QApplication app(argc, argv);
//     return zovuz::runProgram(app, zovuz::Edition::get(zovuz::EditionId::V0999));

class QApplication;

namespace zovuz {

struct Edition;

// Runs the program until its start window is closed or its last cave is won; returns the exit status.
int runProgram(QApplication& app, const Edition& edition);

} // namespace zovuz
