/*
 * Builds the dialog that shows a collection's name, author and description and lets the player
 * pick a starting cave. The start window fills it through setCollectionTexts, clearCaves, addCave
 * and setGame before showing it. Each combo item carries its cave number as data. OK closes the
 * dialog with accept and hands the stored collection path, cave number and points to Hra.
 */
#include "start/frm_po_st.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "game/game_font.h"
#include "game/hra.h"
#include "start/start_layout.h"
#include "start/start_texts.h"

namespace zovuz {

namespace {

QLabel* whiteCentredLabel(QWidget* parent, const char* objectName, const QRect& geometry, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFont(font);
    // A collection's texts are shown as they stand, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

frmPoSt::frmPoSt(Hra& hra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_hra(hra)
{
    namespace L = start_layout;
    setObjectName(QStringLiteral("frmPoSt"));
    setWindowTitle(QString::fromUtf8(StartText::PoStTitle));
    // Fixed size, so the layout's absolute geometries stay valid.
    setFixedSize(L::PoStWindow);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(palette);

    m_label4 = whiteCentredLabel(this, "Label4", L::PoStLabel4, gameFont(14.25, true));
    m_label3 = whiteCentredLabel(this, "Label3", L::PoStLabel3, gameFont(9.75, true));
    m_label1 = whiteCentredLabel(this, "Label1", L::PoStLabel1, gameFont(8.25));
    auto* label2 = whiteCentredLabel(this, "Label2", L::PoStLabel2, gameFont(9.75));
    label2->setText(QString::fromUtf8(StartText::FirstCave));

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setEditable(false);
    m_combo1->setGeometry(L::PoStCombo1);
    m_combo1->setFont(gameFont(12));
    QPalette dark = m_combo1->palette();
    // The combo's field, button face and drop-down all get the dark grey with white text.
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        dark.setColor(role, QColor(64, 64, 64));
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        dark.setColor(role, Qt::white);
    m_combo1->setPalette(dark);

    m_command1 = new QPushButton(QString::fromUtf8(StartText::Ok), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(L::PoStCommand1);
    m_command1->setFont(gameFont(12));
    // As the default button, OK is pressed by Enter.
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &frmPoSt::startChosenCave);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmPoSt::setCollectionTexts(const QString& name, const QString& author, const QString& description)
{
    m_label4->setText(name);
    m_label3->setText(author);
    m_label1->setText(description);
}

void frmPoSt::clearCaves()
{
    m_combo1->clear();
}

void frmPoSt::addCave(const QString& name, int number)
{
    m_combo1->addItem(name, number);
}

void frmPoSt::setGame(const QString& collectionPath, long long points)
{
    // Kept until OK, which passes them on unchanged.
    m_collectionPath = collectionPath;
    m_points = points;
}

void frmPoSt::startChosenCave()
{
    const int index = m_combo1->currentIndex();
    // An empty combo has no current item, so OK then does nothing and the dialog stays.
    if (index < 0)
        return;
    // accept() does not emit rejected, the signal the start window uses to show itself again.
    accept();
    m_hra.startGame(m_collectionPath, m_combo1->itemData(index).toInt(), m_points);
}

} // namespace zovuz
