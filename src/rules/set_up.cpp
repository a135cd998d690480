// PaintCave: builds the play field from a cave line. Only the cave and its border ring are written; cells of
// the grids outside the ring keep what an earlier, larger cave left there, and no rule reaches them.

#include <algorithm>

#include "cave/cave_line.h"
#include "cave/kodovani.h"
#include "cave/tiles.h"
#include "rules/engine.h"
#include "rules/recording_format.h"
#include "rules/scramble_adapter.h"

namespace zovuz {

void Engine::PaintCave(std::string_view Komn)
{
    PlayField& f = m_field;

    m_recordBoxTicked = false;
    if (!m_repl) {
        GeneratorScramble scramble(m_generator);
        m_recordBuffer = Encode(Komn, scramble);
        m_recordBuffer += LineEndText;
    }
    const CaveRecord cave = ParseCave(Komn, m_edition.caveLineHasSlime);

    m_running = false;
    m_won = false;
    m_winGameCalled = false;
    m_savedRecording.clear();
    m_ticks = 0;
    m_cellMessages.clear();
    m_view.hideDogPanel();

    f.DogCount = 0;
    // Dogs the cave does not hold are as in a freshly started program.
    for (int n = 1; n <= MaxDogs; ++n)
        f.Dogs[static_cast<std::size_t>(n)] = DogRecord{};

    m_view.showCaveInfo(cave.Name, cave.Descr);
    m_view.showCounter(Counter::DiamondsCollected, 0);
    ShowMessage(Message::LoadingCave);

    f.Width = std::clamp(cave.Width, 0, MaxFieldWidth);
    f.Height = std::clamp(cave.Height, 0, MaxFieldHeight);
    f.DoneGrid.fill(false);
    f.MultiDog = false;

    for (int x = -1; x <= f.Width; ++x) {
        f.obj(x, -1) = Obj::SteelWall;
        f.fall(x, -1) = 0;
        f.obj(x, f.Height) = Obj::SteelWall;
        f.fall(x, f.Height) = 0;
    }
    for (int y = -1; y <= f.Height; ++y) {
        f.obj(-1, y) = Obj::SteelWall;
        f.fall(-1, y) = 0;
        f.obj(f.Width, y) = Obj::SteelWall;
        f.fall(f.Width, y) = 0;
    }

    f.DiamondValue = cave.DiamondPoints;
    f.DiamondPointsOpen = cave.DiamondPointsOpen;
    f.MagicWallTime = cave.MagicWallTime;
    f.AmoebaTime = cave.AmoebaTime;
    f.TimeLimit = cave.TimeLimit;
    f.DiamondsNeeded = cave.DiamondsNeeded;
    f.SlimePermeability = cave.SlimePermeability;

    m_view.showCounter(Counter::Time, f.TimeLimit);
    m_shownTime = f.TimeLimit;
    m_view.showCounter(Counter::DiamondsNeeded, f.DiamondsNeeded);
    m_view.showCounter(Counter::DiamondValue, f.DiamondValue);
    m_view.showCounter(Counter::Points, f.Body);
    m_view.loadTileSet(cave.TileSet);

    f.MagicWallState = 0;
    f.ElapsedTime = 0.0;
    f.AmoebaState = 0;
    f.DiamondsCollected = 0;
    m_view.showCounter(Counter::DiamondsCollected, 0);
    f.ExitOpen = false;
    f.AmoebaCandidates.clear();

    m_view.setCaveSize(f.Width, f.Height);

    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x) {
            // A letter the edition does not know is an empty cell; so is a blank of a short line, a NUL or any
            // other byte, so that a replay in a fresh program sees the same cave as the game that was recorded.
            const char letter = cave.cell(x, y);
            const TileInfo& cell = *tileOf(knowsLetter(m_edition, letter) ? letter : Tile::Empty);
            f.obj(x, y) = static_cast<std::int16_t>(cell.object);
            f.fall(x, y) = static_cast<std::uint8_t>(cell.fall);
            f.dir(x, y) = static_cast<std::uint8_t>(cell.heading);
            if (cell.dog != 0) {
                const int n = cell.dog;
                f.Dogs[static_cast<std::size_t>(n)] =
                    DogRecord{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), true};
                f.DogCount = std::max(f.DogCount, n);
                // The last dog in reading order decides whether the cave is played with numbered dogs.
                if (n == 1) {
                    showDogPicture(DogPicture::Front);
                    f.MultiDog = false;
                } else {
                    showDogPicture(DogPicture::Numbered, n);
                    f.MultiDog = true;
                }
            }
            PREKR(x, y);
        }
    }

    showDogPicture(DogPicture::Front);
    f.ActiveDog = 1;

    if (f.MultiDog) {
        for (int n = 1; n <= f.DogCount; ++n) {
            const bool alive = f.Dogs[static_cast<std::size_t>(n)].Alive;
            const PanelPicture picture = !alive ? PanelPicture::Dead
                                         : n == 1 ? PanelPicture::ActiveDog
                                                  : PanelPicture::Numbered;
            m_view.paintDogPanel(n - 1, picture, n);
        }
        m_view.showDogPanel(f.DogCount);
    }

    ShowMessage(Message::CaveLoaded);
    ProjedKlv();
}

void Engine::Start()
{
    const DogRecord& dog = m_field.activeDog();
    m_left = idleft(dog.X);
    m_top = idtop(dog.Y);
    m_view.moveCavePicture(m_left, m_top);
    m_running = true;
    ShowMessage(m_field.MultiDog ? Message::SeveralDogsBorn : Message::OneDogBorn);
}

} // namespace zovuz
