/*
 * Builds the proofs' picture of a cave at its start. The constructor walks the record in reading
 * order and turns each letter the edition reads into a Piece through its tile. It lists every dog
 * letter as it meets it, and cellsHolding later scans the same row-major array.
 */
#include "proof/cave_map.h"

#include <algorithm>

#include "cave/tiles.h"

namespace zovuz::proof {

namespace {

// What the set-up makes of a letter the edition reads, in the terms of the proofs.
Piece pieceOf(const TileInfo& tile)
{
    switch (tile.object) {
    case Obj::Earth: return Piece::Earth;
    case Obj::Stone: return Piece::Stone;
    case Obj::Diamond: return Piece::Diamond;
    // A rounded wall is brick; a wall with any other fall is taken as a magic wall.
    case Obj::Wall: return tile.fall == Fall::Rounded ? Piece::BrickWall : Piece::MagicWall;
    case Obj::SteelWall: return Piece::SteelWall;
    case Obj::Exit: return Piece::Exit;
    case Obj::Amoeba: return Piece::Amoeba;
    case Obj::MagicStone: return Piece::MagicStone;
    case Obj::GrowingWallH:
    case Obj::GrowingWallV: return Piece::GrowingWall;
    case Obj::Slime: return Piece::Slime;
    case Obj::Fly: return Piece::Fly;
    case Obj::Firefly: return Piece::Firefly;
    case Obj::Butterfly: return Piece::Butterfly;
    case Obj::Dog: return Piece::Dog;
    default: return Piece::Empty;
    }
}

} // namespace

CaveMap::CaveMap(const CaveRecord& cave, const Edition& edition)
    : m_width(std::clamp(cave.Width, 0, MaxLineWidth)), m_height(std::clamp(cave.Height, 0, MaxLineHeight))
{
    m_pieces.reserve(static_cast<std::size_t>(cellCount()));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // A letter the edition does not read is an empty cell.
            const char letter = cave.cell(x, y);
            const TileInfo* tile = knowsLetter(edition, letter) ? tileOf(letter) : nullptr;
            const Piece piece = tile ? pieceOf(*tile) : Piece::Empty;
            m_pieces.push_back(piece);
            // tile cannot be null here, since only a tile yields Piece::Dog.
            if (piece == Piece::Dog)
                m_dogs.push_back({tile->dog, {x, y}});
        }
    }
}

std::vector<Cell> CaveMap::cellsHolding(Piece piece) const
{
    std::vector<Cell> cells;
    // Index order is reading order, so the cells come back row by row, left to right.
    for (int i = 0; i < cellCount(); ++i)
        if (m_pieces[static_cast<std::size_t>(i)] == piece)
            cells.push_back(cellAt(i));
    return cells;
}

} // namespace zovuz::proof
