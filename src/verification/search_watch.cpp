#include "verification/search_watch.h"

namespace zovuz {

SearchWatch::SearchWatch(std::unique_ptr<CaveSearch> search, QObject* parent)
    : QObject(parent), m_search(std::move(search))
{
    m_timer.setInterval(PollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &SearchWatch::poll);
    m_timer.start();
}

SearchWatch::~SearchWatch()
{
    if (m_search != nullptr)
        m_search->cancel();
}

void SearchWatch::poll()
{
    if (m_search == nullptr)
        return;
    emit progressed(m_search->progress());
    if (m_search->finished())
        finish(false);
}

void SearchWatch::cancel()
{
    if (m_search == nullptr)
        return;
    m_search->cancel();
    finish(true);
}

void SearchWatch::finish(bool cancelled)
{
    m_timer.stop();
    // Taken out first: the watch is done once it reports the end (whoever hears of it drops it with deleteLater).
    const std::unique_ptr<CaveSearch> search = std::move(m_search);
    SearchOutcome outcome = search->outcome();
    outcome.cancelled = outcome.cancelled || cancelled;
    emit ended(outcome);
}

} // namespace zovuz
