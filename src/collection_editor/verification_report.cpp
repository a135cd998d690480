/*
 * Builds a read-only table of a finished run, one row per verdict in the order given, with the
 * cave, its verdict and its time. Whole rows are selected, and the single Storno-role button
 * closes the dialog as rejected. The width follows the columns after they are sized to their
 * contents.
 */
#include "collection_editor/verification_report.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "verification/verification_texts.h"

namespace zovuz {

VerificationReport::VerificationReport(const std::vector<frmSada::CaveVerdict>& verdicts, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VerificationReport"));
    setWindowTitle(QString::fromUtf8(VerificationText::AllTitle));

    m_table = new QTableWidget(int(verdicts.size()), 3, this);
    m_table->setObjectName(QStringLiteral("tblVerdicts"));
    m_table->setHorizontalHeaderLabels({QString::fromUtf8(VerificationText::CaveColumn),
                                        QString::fromUtf8(VerificationText::VerdictColumn),
                                        QString::fromUtf8(VerificationText::TimeColumn)});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    for (int row = 0; row < int(verdicts.size()); ++row) {
        const frmSada::CaveVerdict& verdict = verdicts[std::size_t(row)];
        // Cave 3 named "Sklep" reads "03 - Sklep".
        const QString cave = QStringLiteral("%1 - %2").arg(verdict.cave, 2, 10, QLatin1Char('0')).arg(verdict.name);
        m_table->setItem(row, 0, new QTableWidgetItem(cave));
        m_table->setItem(row, 1, new QTableWidgetItem(verdict.verdict));
        // Times are aligned right so their digits line up.
        auto* time = new QTableWidgetItem(VerificationText::secondsText(verdict.seconds));
        time->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 2, time);
    }
    m_table->resizeColumnsToContents();
    // Set after the columns are sized, so the verdict and cave columns keep their content width
    // and the time column takes what is left.
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QString::fromUtf8(VerificationText::Close), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdZavrit"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    // The header's width plus 60, at most 900: a header of 700 gives 760, one of 1000 gives 900;
    // the height is always 420.
    resize(std::min(900, m_table->horizontalHeader()->length() + 60), 420);
}

} // namespace zovuz
