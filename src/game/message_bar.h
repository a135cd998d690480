#pragma once

// The message bar: the message label Message1 and, at its right end, the recording mark Shape2 and the replay
// mark Image2.

#include <QWidget>

class QLabel;

namespace zovuz {

class MessageBar final : public QWidget {
public:
    explicit MessageBar(QWidget* parent);

    void showMessage(const QString& text, const QColor& colour);
    QLabel* message() const { return m_message; }
    QLabel* recordMark() const { return m_recordMark; }
    QLabel* replayMark() const { return m_replayMark; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_message;
    QLabel* m_recordMark;
    QLabel* m_replayMark;
};

} // namespace zovuz
