#pragma once
// A copy of the running cave that a search takes between ticks and restores to try another move from the same
// moment (the solver). It holds what the tick reads and writes: the rows of the four grids that the cave and its
// border ring use, the dogs and counters of the play field, the keys held, and the engine's clock, animation and
// view counters. Not the recording text, which grows with the game: a snapshot keeps its length, and restoring
// cuts the text back to it (the recording of the game up to the snapshot, when the moves made since were made
// from it). Nor the generator, which belongs to whoever drives the engine.
//
// A snapshot is taken in a game (not a replay) and restored into the engine it came from, after the same
// set-up: the grid cells beyond the cave's rows are never copied, since no rule reaches them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/engine.h"

namespace zovuz {

class Engine::Snapshot {
public:
    // The bytes it holds, for a search that keeps many.
    std::size_t bytes() const;

private:
    friend class Engine;

    std::vector<std::int16_t> m_objects; // ObjectGrid rows -1 .. Height, whole
    std::vector<std::uint8_t> m_falls;   // FallGrid rows -1 .. Height
    std::vector<std::uint8_t> m_dirs;    // DirGrid rows -1 .. Height
    std::vector<std::uint8_t> m_done;    // DoneGrid rows 0 .. Height - 1
    PlayFieldCounters m_counters;
    std::size_t m_recordLength = 0;
    std::string m_savedRecording;
    std::vector<CellMessage> m_cellMessages;

    bool m_recordBoxTicked = false;
    bool m_running = false;
    bool m_won = false;
    bool m_winGameCalled = false;
    long m_ticks = 0;
    int m_keyHold[5] = {};
    int m_fourFrame = 0;
    int m_eightStep = 0;
    int m_exitBlink = 0;
    int m_restartPhase = 0;
    int m_shownTime = 0;
    int m_countdownBonus = 0;
    int m_left = 0;
    int m_top = 0;
};

} // namespace zovuz
