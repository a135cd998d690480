/*
 * Tests RecordStore, which keeps the best points and the best time for each pair of collection
 * name and cave number. A store reads its file when it is made, and offer reports which of the two
 * records a finish beats and saves them. The damaged samples show the file format: a header line,
 * then one line per cave holding cave number, points, time and name, separated by tabs. Each test
 * gets a temporary folder and an error stream, and must find exactly one error line for each file
 * it cannot read or write.
 */
#include "player/record_store.h"

#include <gtest/gtest.h>

#include "limited_child.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zovuz;
namespace fs = std::filesystem;

namespace {

class RecordStoreTest : public ::testing::Test {
protected:
    // The TempFolder is declared before m_file because m_file's initializer calls m_folder.path(),
    // and members are initialized in declaration order.
    test::TempFolder m_folder;
    // A folder that does not exist yet: the first record creates it.
    fs::path m_file = m_folder.path() / "zovuz" / "rekordy.txt";
    std::ostringstream m_errors;

    // The folder is created first because at the start of each test it does not exist yet. Binary
    // mode writes the text byte for byte.
    void writeFile(const std::string& text)
    {
        fs::create_directories(m_file.parent_path());
        std::ofstream(m_file, std::ios::binary) << text;
    }
    std::string fileText() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(RecordStoreTest, FirstFinishIsARecordInBothAndIsKeptAcrossStarts)
{
    {
        // The first finish beats both records, since none exist yet. The second store reads it
        // back from the file, and each record belongs only to its own collection and cave.
        RecordStore store(m_file, m_errors);
        EXPECT_FALSE(store.best("sada.tp", 1));
        const RecordNews news = store.offer("sada.tp", 1, {1200, 453});
        EXPECT_TRUE(news.points);
        EXPECT_TRUE(news.time);
    }
    RecordStore again(m_file, m_errors);
    EXPECT_EQ(again.best("sada.tp", 1), (CaveBest{1200, 453}));
    // Another cave of the same collection, and the same cave of another collection, have none yet.
    EXPECT_FALSE(again.best("sada.tp", 2));
    EXPECT_FALSE(again.best("jina.tp", 1));
    EXPECT_TRUE(m_errors.str().empty());
}

// A tie beats nothing. Points and time are kept separately, so the kept record can combine two
// different finishes, such as 1100 points with 500 tenths. Each round also reloads the store from
// the file.
TEST_F(RecordStoreTest, PointsAndTimeAreBeatenSeparately)
{
    RecordStore store(m_file, m_errors);
    store.offer("sada.tp", 3, {1000, 500});
    const struct {
        CaveBest finish;
        bool points;
        bool time;
        CaveBest kept;
    } cases[] = {
        {{900, 600}, false, false, {1000, 500}},  // worse in both
        {{1000, 500}, false, false, {1000, 500}}, // a tie beats nothing
        {{1100, 700}, true, false, {1100, 500}},  // more points, slower
        {{800, 420}, false, true, {1100, 420}},   // fewer points, quicker
        {{1500, 300}, true, true, {1500, 300}},   // both
    };
    for (const auto& c : cases) {
        const RecordNews news = store.offer("sada.tp", 3, c.finish);
        EXPECT_EQ(news.points, c.points) << c.finish.points;
        EXPECT_EQ(news.time, c.time) << c.finish.tenths;
        EXPECT_EQ(store.best("sada.tp", 3), c.kept);
        EXPECT_EQ(RecordStore(m_file, m_errors).best("sada.tp", 3), c.kept) << "saved as kept";
    }
}

TEST_F(RecordStoreTest, NamesWithTabsAndNegativePointsSurviveTheFile)
{
    RecordStore store(m_file, m_errors);
    // A tab inside a name and Czech letters are kept, and so are negative points and a time of 0.
    store.offer("moje\tsada.tp", 12, {-450, 0});
    store.offer("Řeřicha.tp", 1, {5, 1});
    RecordStore again(m_file, m_errors);
    EXPECT_EQ(again.best("moje\tsada.tp", 12), (CaveBest{-450, 0}));
    EXPECT_EQ(again.best("Řeřicha.tp", 1), (CaveBest{5, 1}));
}

// An empty name, a name with a newline, cave 0 and a negative time are all refused. None of them
// creates the file.
TEST_F(RecordStoreTest, WhatCannotBeKeptIsRefused)
{
    RecordStore store(m_file, m_errors);
    EXPECT_FALSE(store.offer("", 1, {10, 10}).any());
    EXPECT_FALSE(store.offer("a\nb.tp", 1, {10, 10}).any());
    EXPECT_FALSE(store.offer("sada.tp", 0, {10, 10}).any());
    EXPECT_FALSE(store.offer("sada.tp", 1, {10, -1}).any());
    EXPECT_FALSE(fs::exists(m_file));
}

TEST_F(RecordStoreTest, DamagedFileIsIgnoredWithOneLineAndReplacedByTheNextRecord)
{
    const char* damaged[] = {
        "",                                        // empty
        "Něco jiného\n1\t10\t10\tsada.tp\n",       // not the header
        "Zovuz rekordy 1\n1\t10\tsada.tp\n",       // a field missing
        "Zovuz rekordy 1\nx\t10\t10\tsada.tp\n",   // a cave that is no number
        "Zovuz rekordy 1\n1\t10\t-3\tsada.tp\n",   // a negative time
        "Zovuz rekordy 1\n1\t10\t10\t\n",          // no collection
        "Zovuz rekordy 1\n1\t10\t10\tsada.tp\n1\t20\t20\tsada.tp\n", // the same cave twice
        "Zovuz rekordy 1\n1\t99999999999999999999\t10\tsada.tp\n",  // points out of range
    };
    for (const char* text : damaged) {
        writeFile(text);
        // The error stream is cleared so that each sample is judged by its own single line. The
        // next offer then rewrites the file so that it holds only the new record for cave 2.
        m_errors.str({});
        RecordStore store(m_file, m_errors);
        EXPECT_FALSE(store.best("sada.tp", 1)) << text;
        const std::string said = m_errors.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << text;
        EXPECT_NE(said.find(m_file.string()), std::string::npos);
        store.offer("sada.tp", 2, {7, 8});
        EXPECT_EQ(RecordStore::parse(fileText()), (RecordStore::Records{{{"sada.tp", 2}, {7, 8}}})) << text;
    }
}

TEST_F(RecordStoreTest, FailedWriteKeepsTheOldFileAndSaysSoOnce)
{
    {
        RecordStore store(m_file, m_errors);
        store.offer("sada.tp", 1, {100, 100});
    }
    const std::string before = fileText();
    // A disk that is full: the write of the new file fails; the old file stays whole.
    const zovuz::testing::ChildEnd end = zovuz::testing::runWithFileSizeLimit(10, zovuz::testing::OverTheLimit::WriteFails, [&] {
        std::ostringstream errors;
        RecordStore store(m_file, errors);
        store.offer("sada.tp", 1, {200, 50});
        return errors.str();
    });
    ASSERT_TRUE(end.finished);
    EXPECT_EQ(std::count(end.report.begin(), end.report.end(), '\n'), 1) << end.report;
    EXPECT_NE(end.report.find("nelze"), std::string::npos);
    // The record saved before the failed write is still in the file, unchanged byte for byte.
    EXPECT_EQ(fileText(), before);
}

} // namespace
