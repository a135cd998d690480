/*
 * Builds the Czech texts that the verification dialogs and the collection's table show, from
 * proofs, search outcomes and times. Every time goes through secondsText, and every count of ticks
 * or points goes through counted for its Czech plural.
 */
#include "verification/verification_texts.h"

#include <algorithm>
#include <cmath>

namespace zovuz::VerificationText {

namespace {

// Czech counts: 1 tik, 2 tiky, 5 tiků.
QString counted(long n, const char* one, const char* few, const char* many)
{
    // One takes the singular, two to four the "few" form, and every other number, zero and five
    // upward included, the "many" form: 3 gives "3 tiky", 0 gives "0 tiků".
    const char* word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

} // namespace

QString secondsText(double seconds)
{
    // Negative times become zero before rounding to the nearest second: 59.6 gives "60 s" and -2
    // gives "0 s".
    return QString::number(std::lround(std::max(0.0, seconds))) + QStringLiteral(" s");
}

QString proofMessage(const std::vector<CaveProof>& proofs)
{
    QString text = QStringLiteral("Komnatu nelze vyhrát.\n");
    bool cells = false;
    for (const CaveProof& proof : proofs) {
        text += QLatin1Char('\n') + QString::fromStdString(proof.reason);
        // However many proofs name cells, the note about marked cells is added once.
        cells = cells || !proof.cells.empty();
    }
    if (cells)
        text += QStringLiteral("\n\nPolíčka, o která jde, jsou v komnatě vyznačena do příští úpravy.");
    return text;
}

QString wonMessage(const SearchOutcome& outcome)
{
    return QStringLiteral("Komnatu lze vyhrát.\n\nNalezená hra trvá %1 a získá %2. Hledání trvalo %3.")
        .arg(counted(outcome.ticks, "tik", "tiky", "tiků"), counted(outcome.points, "bod", "body", "bodů"),
             secondsText(outcome.seconds));
}

QString notFoundMessage(double seconds)
{
    return QStringLiteral("Řešení se za %1 nenašlo.\n\nTo ale nedokazuje, že komnatu nelze vyhrát.")
        .arg(secondsText(seconds));
}

QString elapsedLine(double seconds, double limit)
{
    return QStringLiteral("Uplynulo %1 z %2").arg(secondsText(seconds), secondsText(limit));
}

QString diamondsLine(int mostDiamonds)
{
    return QStringLiteral("Nejvíc sebraných drahokamů: %1").arg(mostDiamonds);
}

QString caveOfLine(int cave, int caveCount, const QString& name)
{
    return QStringLiteral("Komnata %1 z %2: %3").arg(cave).arg(caveCount).arg(name);
}

QString provenVerdict(const std::vector<CaveProof>& proofs)
{
    // Only the first proof's reason is shown, so proofs must not be empty.
    return QStringLiteral("nelze vyhrát: ") + QString::fromStdString(proofs.front().reason);
}

QString outcomeVerdict(const SearchOutcome& outcome, double limit)
{
    // Won is tested before cancelled, so a won outcome that is also marked cancelled still reads
    // as won.
    if (outcome.won)
        return QStringLiteral("lze vyhrát (%1)").arg(counted(outcome.ticks, "tik", "tiky", "tiků"));
    if (outcome.cancelled)
        return QStringLiteral("přerušeno");
    // The limit is shown here, not the time the search took.
    return QStringLiteral("řešení se za %1 nenašlo").arg(secondsText(limit));
}

QString notVerifiedVerdict()
{
    return QStringLiteral("neověřeno");
}

} // namespace zovuz::VerificationText
