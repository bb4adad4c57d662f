/*
 * Runs the resource tool on a small made-up project with two groups, one that copies a file and
 * one that adds up numbers. SetUp writes the sources and makes both results once, so each test
 * starts from "old 7" and changes sources or results before running the tool again. The tests then
 * compare the full list of mistakes and read the results back, to show that a run with any mistake
 * leaves the earlier files as they were.
 */
#include "tools/resources/ResourceTool.h"

#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

void copyTitle(Build &build) {
    build.add("Resources/title", build.bytesOf("title.txt"));
}

void addUpNumbers(Build &build) {
    int sum = 0;
    // The loop goes on after a bad line, so one run reports the mistakes of all lines. The sum is
    // then of no use, but it is not written either.
    for (const SourceLine &line : build.linesOf("numbers.txt")) {
        if (line.hasWords(2, "add <number>")) {
            sum += line.integer(line.word(1), 0, 9);
        }
    }
    build.add("Resources/sum", std::to_string(sum));
}

constexpr ResourceGroup GROUPS[] = {{"title", copyTitle}, {"sum", addUpNumbers}};

struct ResourceTool : testing::Test {
    TemporaryFolder root;

    void SetUp() override {
        putFile(root.path("title.txt"), "old");
        // Mixes line endings, a comment, a blank line, indentation and a tab, and still has to
        // give 3 + 4 = 7.
        putFile(root.path("numbers.txt"), "// two numbers\r\nadd 3\r\n\r\n  add\t4");
        ASSERT_EQ(run({}), Mistakes{});
    }
    Mistakes run(const std::vector<std::string_view> &arguments) const {
        return runResourceTool(root.path(), GROUPS, arguments);
    }
    std::string made() const {
        return contentsOf(root.path("Resources/title")) + " " + contentsOf(root.path("Resources/sum"));
    }
};

TEST_F(ResourceTool, MakesOnlyTheGroupsNamed) {
    putFile(root.path("title.txt"), "new");
    // Would be reported if the sum were made too, so the run without mistakes below shows that
    // only the title was.
    putFile(root.path("numbers.txt"), "nonsense");
    EXPECT_EQ(run({"title", "typo"}), Mistakes{"Usage: scripts/resources [--check] [title] [sum]"});
    EXPECT_EQ(made(), "old 7");
    EXPECT_EQ(run({"title"}), Mistakes{});
    EXPECT_EQ(made(), "new 7");
}

TEST_F(ResourceTool, GivesEveryMistakeWithItsLineAndWritesNothing) {
    putFile(root.path("title.txt"), "new");
    putFile(root.path("numbers.txt"), "// comment\n\nadd\nadd 10\nadd 1x\n");
    EXPECT_EQ(run({}), (Mistakes{R"(numbers.txt:3: expected "add <number>")",
                                 R"(numbers.txt:4: expected a whole number from 0 to 9, but got "10")",
                                 R"(numbers.txt:5: expected a whole number from 0 to 9, but got "1x")"}));
    std::filesystem::remove(root.path("numbers.txt"));
    EXPECT_EQ(run({}), Mistakes{"numbers.txt: cannot be read"});
    EXPECT_EQ(made(), "old 7");
}

TEST_F(ResourceTool, ReplacesNothingWhenOneFileCannotBeWritten) {
    putFile(root.path("title.txt"), "new");
    putFile(root.path("numbers.txt"), "add 1");
    // A folder in the place of the title's draft makes that write fail. The sum could be written,
    // yet must stay 7 rather than become 1, so nothing may be replaced until all drafts are
    // written.
    std::filesystem::create_directory(root.path("Resources/title.draft"));
    EXPECT_EQ(run({}), Mistakes{"Resources/title: cannot be written"});
    EXPECT_EQ(made(), "old 7");
}

TEST_F(ResourceTool, CheckFindsChangedMissingAndStrayFilesAndWritesNothing) {
    EXPECT_EQ(run({"--check"}), Mistakes{});
    putFile(root.path("title.txt"), "new");
    std::filesystem::rename(root.path("Resources/sum"), root.path("Resources/stray"));
    // The renamed file counts twice: as a missing sum and as a stray. The sum comes before the
    // title here, though GROUPS has them the other way round.
    EXPECT_EQ(run({"--check"}), (Mistakes{"Resources/sum: does not match its sources; run scripts/resources",
                                          "Resources/title: does not match its sources; run scripts/resources",
                                          "Resources/stray: is made from no source; delete it"}));
    // The missing sum reads as empty text, so the blank at the end shows that the check did not
    // make it again.
    EXPECT_EQ(made(), "old ");
}

} // namespace
