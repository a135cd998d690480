#pragma once

// The dog panel Psi: one picture per dog under the viewport, shown only when the cave is played with numbered
// dogs. Position n - 1 shows dog n.

#include <QWidget>

#include <vector>

#include "game/sprite_cache.h"

namespace zovuz {

class DogPanel final : public QWidget {
public:
    DogPanel(const SpriteCache& cache, QWidget* parent);

    void setDogCount(int count);
    int dogCount() const { return static_cast<int>(m_pictures.size()); }
    void setPicture(int position, SpriteId picture);
    SpriteId picture(int position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SpriteCache& m_cache;
    std::vector<SpriteId> m_pictures;
};

} // namespace zovuz
