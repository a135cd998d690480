#pragma once
// The table that "Ověřit všechny komnaty..." ends with: each cave, its verdict and the time its verification took.

#include <QDialog>

#include <vector>

#include "collection_editor/frm_sada.h"

class QTableWidget;

namespace zovuz {

class VerificationReport final : public QDialog {
    Q_OBJECT

public:
    VerificationReport(const std::vector<frmSada::CaveVerdict>& verdicts, QWidget* parent);

    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table = nullptr;
};

} // namespace zovuz
