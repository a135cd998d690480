#pragma once
// The window that shows a search under way: what is searched, the time gone of the time allowed, the most
// diamonds any game tried has collected, and "Storno". It is not modal: the editor behind it stays alive, and
// leaving the editor cancels the search. Its close box is "Storno" too.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zovuz {

struct SearchProgress;

class SearchProgressDialog final : public QDialog {
    Q_OBJECT

public:
    SearchProgressDialog(double limitSeconds, QWidget* parent);

    // What is searched ("Hledám vítěznou hru...", "Komnata 3 z 12: ...").
    void setCaption(const QString& caption);
    void setLimit(double limitSeconds) { m_limit = limitSeconds; }
    void showProgress(const SearchProgress& progress);

    // --- for the tests ---
    QString captionText() const;
    QString elapsedText() const;
    QString diamondsText() const;
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void cancelRequested();

protected:
    void reject() override;

private:
    double m_limit;
    QLabel* m_caption = nullptr;
    QLabel* m_elapsed = nullptr;
    QLabel* m_diamonds = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace zovuz
