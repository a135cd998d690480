/*
 * Checks that two help texts are built from the game's own tables. The objects text must hold
 * exactly one "name: text" line for each objectHelp entry, in the same order. The about text must
 * begin with the intro and keys texts, each followed by a blank line.
 */
#include "player/help_texts.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace zovuz;

namespace {

// The collection editor's box "Chování hry" is the objects one to a line, each "Name: what it does".
TEST(HelpTexts, TheObjectsBoxHasALineForEveryObjectAndNothingElse)
{
    std::istringstream lines(helpText(HelpTopic::Objects));
    std::string line;
    std::size_t count = 0;
    // Line n is compared with entry n. The ASSERT_LT stops before indexing past the table if there
    // are extra lines, and the count check after the loop catches lines that are missing.
    for (; std::getline(lines, line); ++count) {
        ASSERT_LT(count, objectHelp().size()) << line;
        const ObjectHelp& object = objectHelp()[count];
        EXPECT_FALSE(object.name.empty());
        EXPECT_GT(object.text.size(), 10u);
        EXPECT_EQ(line, std::string(object.name) + ": " + std::string(object.text));
    }
    EXPECT_EQ(count, objectHelp().size());
}

TEST(HelpTexts, TheAboutBoxIsTheGamesTextsAndTheEditorsNote)
{
    const std::string about = helpText(HelpTopic::About);
    // Calling rfind with start position 0 returns 0 only when the about text begins with the given
    // prefix.
    EXPECT_EQ(about.rfind(std::string(gameIntroText()) + "\n\n" + std::string(gameKeysText()) + "\n\n", 0), 0u);
    EXPECT_NE(about.find("editoru sad"), std::string::npos);
}

} // namespace
