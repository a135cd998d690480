#pragma once
// The cave as the proofs see it: what each cell holds when the cave starts. A letter the edition does not know is
// an empty cell, as the set-up makes it.

#include <cstdint>
#include <vector>

#include "cave/cave_record.h"
#include "editions/edition.h"

namespace zovuz::proof {

enum class Piece : std::uint8_t {
    Empty,
    Earth,
    Stone,
    Diamond,
    BrickWall,
    MagicWall,
    SteelWall, // the border ring around the cave too
    Exit,
    Amoeba,
    MagicStone,
    GrowingWall,
    Slime,
    Firefly,
    Butterfly,
    Fly,
    Dog,
};

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

struct DogPlace {
    int number = 0; // 1..9 ("H" is dog 1)
    Cell cell;
};

class CaveMap {
public:
    CaveMap(const CaveRecord& cave, const Edition& edition);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int cellCount() const { return m_width * m_height; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    int index(int x, int y) const { return x + m_width * y; }
    Cell cellAt(int index) const { return {index % m_width, index / m_width}; }
    // Outside the cave lies the border ring of steel.
    Piece at(int x, int y) const { return inside(x, y) ? m_pieces[static_cast<std::size_t>(index(x, y))] : Piece::SteelWall; }

    // Every dog letter, in reading order (a later letter of the same number is the dog the game steers).
    const std::vector<DogPlace>& dogs() const { return m_dogs; }
    std::vector<Cell> cellsHolding(Piece piece) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Piece> m_pieces;
    std::vector<DogPlace> m_dogs;
};

} // namespace zovuz::proof
