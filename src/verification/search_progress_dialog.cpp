/*
 * A non-modal window that reports a running cave search. It shows a caption, the elapsed time
 * against the limit, the most diamonds found so far, and a bar filled by the share of the limit
 * used. The caller passes SearchProgress values to showProgress and listens for cancelRequested,
 * which the cancel button, Escape and the close box all emit.
 */
#include "verification/search_progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "editor_common/cave_verifier.h"
#include "verification/verification_texts.h"

namespace zovuz {

SearchProgressDialog::SearchProgressDialog(double limitSeconds, QWidget* parent)
    : QDialog(parent), m_limit(limitSeconds)
{
    setObjectName(QStringLiteral("SearchProgress"));
    setWindowTitle(QString::fromUtf8(VerificationText::Title));
    setModal(false);

    m_caption = new QLabel(QString::fromUtf8(VerificationText::Searching), this);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    m_elapsed = new QLabel(this);
    m_elapsed->setObjectName(QStringLiteral("lblElapsed"));
    m_diamonds = new QLabel(this);
    m_diamonds->setObjectName(QStringLiteral("lblDiamonds"));
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    // The range of 0 to 1000 gives the bar a resolution of a tenth of a percent.
    m_bar->setRange(0, 1000);
    m_cancel = new QPushButton(QString::fromUtf8(VerificationText::Cancel), this);
    m_cancel->setObjectName(QStringLiteral("cmdStorno"));
    connect(m_cancel, &QPushButton::clicked, this, &SearchProgressDialog::cancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_elapsed);
    layout->addWidget(m_diamonds);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    // A default SearchProgress fills the labels straight away, so they are not blank before the
    // first report arrives.
    showProgress(SearchProgress{});
}

void SearchProgressDialog::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

void SearchProgressDialog::showProgress(const SearchProgress& progress)
{
    m_elapsed->setText(VerificationText::elapsedLine(progress.seconds, m_limit));
    m_diamonds->setText(VerificationText::diamondsLine(progress.mostDiamonds));
    // The ratio is clamped to 0 to 1, and a limit of 0 or less keeps the bar empty. For example,
    // 12 seconds of a 30-second limit gives 0.4, so the bar shows 400.
    const double part = m_limit > 0 ? std::clamp(progress.seconds / m_limit, 0.0, 1.0) : 0.0;
    m_bar->setValue(int(part * m_bar->maximum()));
}

QString SearchProgressDialog::captionText() const
{
    return m_caption->text();
}

QString SearchProgressDialog::elapsedText() const
{
    return m_elapsed->text();
}

QString SearchProgressDialog::diamondsText() const
{
    return m_diamonds->text();
}

void SearchProgressDialog::reject()
{
    // Escape and the close box cancel the search; whoever started it closes this window.
    emit cancelRequested();
}

} // namespace zovuz
