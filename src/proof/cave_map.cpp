#include "proof/cave_map.h"

#include <algorithm>

namespace zovuz::proof {

namespace {

Piece pieceOf(char letter)
{
    switch (letter) {
    case Tile::Earth: return Piece::Earth;
    case Tile::Stone: return Piece::Stone;
    case Tile::Diamond: return Piece::Diamond;
    case Tile::Wall: return Piece::BrickWall;
    case Tile::MagicWall: return Piece::MagicWall;
    case Tile::SteelWall: return Piece::SteelWall;
    case Tile::Exit: return Piece::Exit;
    case Tile::Amoeba: return Piece::Amoeba;
    case Tile::MagicStone: return Piece::MagicStone;
    case Tile::GrowingWallH:
    case Tile::GrowingWallV: return Piece::GrowingWall;
    case Tile::Slime: return Piece::Slime;
    case Tile::Fly: return Piece::Fly;
    case Tile::FireflyDown:
    case Tile::FireflyLeft:
    case Tile::FireflyUp:
    case Tile::FireflyRight: return Piece::Firefly;
    case Tile::ButterflyDown:
    case Tile::ButterflyLeft:
    case Tile::ButterflyUp:
    case Tile::ButterflyRight: return Piece::Butterfly;
    case Tile::OldDog: return Piece::Dog;
    default: return letter >= '1' && letter <= '9' ? Piece::Dog : Piece::Empty;
    }
}

} // namespace

CaveMap::CaveMap(const CaveRecord& cave, const Edition& edition)
    : m_width(std::clamp(cave.Width, 0, MaxLineWidth)), m_height(std::clamp(cave.Height, 0, MaxLineHeight))
{
    m_pieces.reserve(static_cast<std::size_t>(cellCount()));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const char letter = cave.cell(x, y);
            const Piece piece = edition.knowsLetter(letter) ? pieceOf(letter) : Piece::Empty;
            m_pieces.push_back(piece);
            if (piece == Piece::Dog)
                m_dogs.push_back({letter == Tile::OldDog ? 1 : letter - '0', {x, y}});
        }
    }
}

std::vector<Cell> CaveMap::cellsHolding(Piece piece) const
{
    std::vector<Cell> cells;
    for (int i = 0; i < cellCount(); ++i)
        if (m_pieces[static_cast<std::size_t>(i)] == piece)
            cells.push_back(cellAt(i));
    return cells;
}

} // namespace zovuz::proof
