#pragma once
// A search under way, watched from the window's thread: a timer polls its progress a few times a second and
// reports its end, so that the window never waits on it. Cancelling waits for the search's threads to stop,
// which they do at once.

#include <QObject>
#include <QTimer>

#include <memory>

#include "editor_common/cave_verifier.h"

namespace zovuz {

class SearchWatch final : public QObject {
    Q_OBJECT

public:
    explicit SearchWatch(std::unique_ptr<CaveSearch> search, QObject* parent = nullptr);
    ~SearchWatch() override;

    // Stops the search and reports its end (ended, with the outcome marked cancelled).
    void cancel();
    bool running() const { return m_search != nullptr; }

    // The poll's period.
    static constexpr int PollMilliseconds = 200;

signals:
    void progressed(const zovuz::SearchProgress& progress);
    // Once, when the search ends by itself or is cancelled.
    void ended(const zovuz::SearchOutcome& outcome);

private:
    void poll();
    void finish(bool cancelled);

    std::unique_ptr<CaveSearch> m_search;
    QTimer m_timer;
};

} // namespace zovuz
