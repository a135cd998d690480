/*
 * Builds the player-facing strings that need a number filled in: zero-padded counters, and Czech
 * messages carrying the restart price or a missing count.
 */
#include "game/hra_texts.h"

#include <cstdlib>

#include "rules/restart_cost.h"

namespace zovuz {

QString formatCounter(long long value, int digits)
{
    const QString magnitude = QString::number(std::llabs(value)).rightJustified(digits, QLatin1Char('0'));
    // Example: value -200 with digits 5 pads the magnitude to "00200" and gives "-00200".
    return value < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

QString restartRefusalText(long long body)
{
    const long long missing = pointsMissingForRestart(body);
    // Czech plural of "bod": 1 gives "bod", 2 to 4 give "body", and anything else, 0 included,
    // gives "bodů"; so 3 missing points read "3 body".
    const char* suffix = missing == 1 ? "" : (missing >= 2 && missing <= 4 ? "y" : "ů");
    return QString::fromUtf8("Nelze restartovat, restartování stojí %1 bodů! Chybí ti ještě ").arg(RestartCost)
           + QString::number(missing) + QStringLiteral(" bod") + QString::fromUtf8(suffix) + QLatin1Char('.');
}

QString menuRestartCostsText()
{
    return QString::fromUtf8("Restartovat komnatu (odečte %1 bodů)").arg(RestartCost);
}

QString menuRestartRefusedText()
{
    return QString::fromUtf8("Nelze restartovat, nemáš %1 bodů!").arg(RestartCost);
}

QString commentTooLongText(int excess)
{
    return QString::fromUtf8("Komentář je moc dlouhý. Maximální délku jsi překročil o ") + QString::number(excess)
           + QLatin1Char('.');
}

} // namespace zovuz
