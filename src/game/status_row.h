#pragma once

// The status row: four dark boxes with the time, the diamonds collected and needed, the value of a diamond and
// the points.

#include <QWidget>

#include "rules/game_view.h"

class QLabel;

namespace zovuz {

class StatusRow final : public QWidget {
public:
    // `numberPixels` is the height of the big numbers' font, smaller on small screens; the points show with at
    // least `pointsDigits` digits.
    StatusRow(int numberPixels, int pointsDigits, QWidget* parent);

    void showCounter(Counter counter, long long value);
    QLabel* label(Counter counter) const;

private:
    int m_pointsDigits;
    QLabel* m_lblCas;
    QLabel* m_lblSebr;
    QLabel* m_lblTreba;
    QLabel* m_lblBz1;
    QLabel* m_lblBody;
};

} // namespace zovuz
