// The pieces of the game window that need no game: the cell size for a screen, and the counters of the status row.

#include <QLabel>
#include <QtTest>

#include "game/hra_layout.h"
#include "game/hra_texts.h"
#include "game/status_row.h"

using namespace zovuz;

class HraPartsTest : public QObject {
    Q_OBJECT

private slots:
    // The table maps screen widths to cell sizes. Widths between entries still get a size, and
    // from 1600 up the cell stays at 76.
    void tableCellSizes_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("cell");
        QTest::newRow("640") << 640 << 32;
        QTest::newRow("800") << 800 << 40;
        QTest::newRow("1024") << 1024 << 50;
        QTest::newRow("1152") << 1152 << 56;
        QTest::newRow("1280") << 1280 << 62;
        QTest::newRow("1600") << 1600 << 76;
        QTest::newRow("1366, not in the table") << 1366 << 68;
        QTest::newRow("1920, capped") << 1920 << 76;
        QTest::newRow("3840, capped") << 3840 << 76;
    }

    void tableCellSizes()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, cell);
        QCOMPARE(tableCellSize(screenWidth), cell);
        // A screen tall enough gets the table's size.
        QCOMPARE(chooseCellSize(screenWidth, QSize(screenWidth, 4000)), cell);
    }

    // Each row pairs a screen width with the area left for windows, which is usually shorter than
    // the screen.
    void theWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QSize>("available");
        QTest::newRow("1280 x 800 with a panel") << 1280 << QSize(1280, 770);
        QTest::newRow("1920 x 1080 with a panel") << 1920 << QSize(1920, 1050);
        QTest::newRow("1366 x 768") << 1366 << QSize(1366, 738);
        QTest::newRow("1024 x 600") << 1024 << QSize(1024, 576);
        QTest::newRow("800 x 600") << 800 << QSize(800, 600);
        QTest::newRow("2560 x 1440") << 2560 << QSize(2560, 1400);
    }

    void theWindowFitsTheScreen()
    {
        QFETCH(int, screenWidth);
        QFETCH(QSize, available);
        // The chosen cell never exceeds the table's size for the width. With WindowDecoration
        // added, the whole window must fit inside the available area.
        const int cell = chooseCellSize(screenWidth, available);
        QVERIFY(cell <= tableCellSize(screenWidth));
        const QSize window = HraLayout(cell).windowSize(true) + WindowDecoration;
        QVERIFY2(window.height() <= available.height(), qPrintable(QStringLiteral("cell %1").arg(cell)));
        QVERIFY(window.width() <= available.width());
        // It is the largest that fits.
        if (cell < tableCellSize(screenWidth)) {
            // Below the table's size, one more pixel per cell must overflow in height or width,
            // which shows that the chosen cell is the largest that fits.
            const QSize larger = HraLayout(cell + 1).windowSize(true) + WindowDecoration;
            QVERIFY(larger.height() > available.height() || larger.width() > available.width());
        }
    }

    void theLayoutOfTheWindow()
    {
        // At a 50-pixel cell the viewport is 19 × 50 + 4 = 954 by 11 × 50 + 4 = 554. The frame is
        // 954 + 12 = 966 wide and the window 968.
        const HraLayout layout(50);
        QCOMPARE(layout.viewport.size(), QSize(19 * 50 + 4, 11 * 50 + 4));
        // Equal margins of 6 pixels beside the viewport; the window 2 pixels wider than the frame.
        QCOMPARE(layout.viewport.left(), 6);
        QCOMPARE(layout.frame.width(), layout.viewport.width() + 12);
        QCOMPARE(layout.windowSize(false).width(), layout.frame.width() + 2);
        QCOMPARE(layout.frame.height(), layout.viewport.bottom() + 1 + 7);
        QCOMPARE(layout.frameRect(true).height(), layout.dogPanel(1).bottom() + 1 + 7);
        // The dog panel widens with the dog count: 3 dogs at 50 pixels give 3 × 50 + 4 = 154 by
        // 54.
        QCOMPARE(layout.dogPanel(3).size(), QSize(3 * 50 + 4, 54));
        QCOMPARE(layout.dogPanel(3).top(), layout.viewport.bottom() + 1 + 3);
        QCOMPARE(layout.statusRow.height(), 29);
        QCOMPARE(layout.statusRow.right(), layout.viewport.right());
        QCOMPARE(layout.messageBar.height(), 24);
        // The restart area starts 3 pixels right of the message bar and ends flush with the
        // viewport.
        QCOMPARE(layout.restartArea.left(), layout.messageBar.right() + 1 + 3);
        QCOMPARE(layout.restartArea.right(), layout.viewport.right());
        QCOMPARE(layout.startPanel.size(), QSize(266, 145));
        // The start panel is centred in the viewport's own coordinates.
        QCOMPARE(layout.startPanel.center(), QRect(QPoint(0, 0), layout.viewport.size()).center());
    }

    void counters_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("shown");
        // Values are zero-padded to the digit count with a minus sign in front of the padding.
        // Numbers wider than the count show in full, and 70000 shows that points are not limited
        // to 16 bits.
        QTest::newRow("zero") << 0LL << 3 << "000";
        QTest::newRow("time") << 42LL << 3 << "042";
        QTest::newRow("value") << 7LL << 2 << "07";
        QTest::newRow("points") << 1234LL << 5 << "01234";
        QTest::newRow("negative points") << -200LL << 5 << "-00200";
        QTest::newRow("beyond 16 bits") << 70000LL << 5 << "70000";
        QTest::newRow("beyond five digits") << 123456LL << 5 << "123456";
        QTest::newRow("far below zero") << -40000LL << 5 << "-40000";
    }

    void counters()
    {
        QFETCH(qlonglong, value);
        QFETCH(int, digits);
        QFETCH(QString, shown);
        QCOMPARE(formatCounter(value, digits), shown);
    }

    void theStatusRowShowsEachCounterInItsPattern()
    {
        // Each counter maps to its own label and digit count: time, collected and needed use three
        // digits, the diamond value two and points five.
        StatusRow row(24, 5, nullptr);
        row.showCounter(Counter::Time, 7);
        row.showCounter(Counter::DiamondsCollected, 12);
        row.showCounter(Counter::DiamondsNeeded, 100);
        row.showCounter(Counter::DiamondValue, 5);
        row.showCounter(Counter::Points, 40000);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblCas"))->text(), QStringLiteral("007"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblSebr"))->text(), QStringLiteral("012"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblTreba"))->text(), QStringLiteral("100"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblBz1"))->text(), QStringLiteral("05"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblBody"))->text(), QStringLiteral("40000"));
    }
};

// QTEST_MAIN builds the application and runs each private slot.
QTEST_MAIN(HraPartsTest)
#include "hra_parts_test.moc"
