/*
 * Checks both directions of the CSV code: text split into rows, cells and a grid, and entries
 * escaped or written to disk. The splitting tests share no state and build up from a single row to
 * a whole grid with its size limit. The writing tests use a fixture that makes a temporary folder
 * the working directory, because the paths they write are relative. Log messages are read through
 * a LogCapture, which has to exist before the call under test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/localisation/CSVReader.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace {

using framework::CSVGrid;
using framework::CSVReader;
using Cells = std::vector<std::string>;

// An empty cell at the end of a row is dropped, while one at the start or in the middle is kept:
// a,b, gives two cells, a,,b gives three, and a lone comma gives one empty cell.
TEST(CSVReader, SplitsARowAtCommasNotPrecededByAQuote) {
    struct Case {
        std::string row;
        Cells cells;
    };
    const std::vector<Case> cases = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,b,", {"a", "b"}},
        {"", {}},
        {"abc", {"abc"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
        {"x\",y", {"x\",y"}},
        // The key, then a quoted cell whose comma is written "","" : one cell, outer quotes kept.
        {"k,\"hello\"\",\"\"world\"", {"k", "\"hello,world\""}},
        {"k,\"say \"\"hi\"\"\"", {"k", "\"say \"hi\"\""}},
        {"a,b\r", {"a", "b\r"}},  // a lone row keeps what it is given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(CSVReader::SplitCsvLine(c.row), c.cells);
    }
}

// Escaping puts a quote before each comma, so the splitter leaves it alone: ,leading is written as
// ","leading. The comma that joins key to the text follows a letter and does split.
TEST(CSVReader, EscapedTextReadsBackAsOneCell) {
    for (const std::string text :
         {"a,b\"c", "plain", ",leading", "trailing,", "\"quoted\", said he", "x,y,z"}) {
        SCOPED_TRACE(text);
        const std::string escaped = CSVReader::GetJsonStringWithCsvFormat(text);
        EXPECT_EQ(CSVReader::SplitCsvLine(escaped), Cells{text});
        EXPECT_EQ(CSVReader::SplitCsvLine("key," + escaped), (Cells{"key", text}));
    }
    EXPECT_EQ(CSVReader::GetJsonStringWithCsvFormat("a,\"b"), "a\",\"\"\"b");
}

// A row with [@comment] anywhere in it is left out. The last row loses a trailing carriage return
// even without a line feed after it, but one in the middle of a row neither ends the row nor
// disappears.
TEST(CSVReader, RowsDropCommentsAndCarriageReturnsButKeepEmptyRows) {
    struct Case {
        std::string text;
        Cells rows;
    };
    const std::vector<Case> cases = {
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {""}},
        {"a\n# [@comment] x\nb", {"a", "b"}},
        {"[@comment]\na", {"a"}},
        {"a,b\r\nc,d\r\n", {"a,b", "c,d", ""}},
        {"a\r\n[@comment]\r\nb\r", {"a", "b"}},
        {"a\r\r\nb", {"a\r", "b"}},  // only the line ending's own CR goes
        {"a\rb", {"a\rb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(CSVReader::SplitCsvGridByRows(c.text), c.rows);
    }
}

// The grid as [column][row], its spare column and row included; null cells as nullopt.
std::vector<std::vector<std::optional<std::string>>> Columns(const CSVGrid& grid) {
    std::vector<std::vector<std::optional<std::string>>> columns(grid.Columns());
    for (size_t x = 0; x < grid.Columns(); ++x)
        for (size_t y = 0; y < grid.Rows(); ++y) {
            const std::string* cell = grid.Cell(x, y);
            // The text is copied, so the result may outlive the grid; one test below passes a
            // temporary grid.
            columns[x].push_back(cell ? std::optional<std::string>(*cell) : std::nullopt);
        }
    return columns;
}

TEST(CSVReader, GridHasASpareColumnAndRowAndNoCarriageReturnInCells) {
    const CSVGrid grid =
        CSVReader::SplitCsvGrid("key,en\r\n[@comment] translators only\r\nhello,Hello\r\nbye\r\n");
    // Rows: "key,en", "hello,Hello", "bye", "" (from the final line feed).
    ASSERT_EQ(grid.Columns(), 3u);
    ASSERT_EQ(grid.Rows(), 5u);
    // The row bye has no second cell and the row after it has no cells at all, so those places are
    // null, not empty strings.
    const std::vector<std::vector<std::optional<std::string>>> expected = {
        {"key", "hello", "bye", std::nullopt, std::nullopt},
        {"en", "Hello", std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    EXPECT_EQ(Columns(grid), expected);
    EXPECT_EQ(grid.CellOr(1, 2, "none"), "none");
    EXPECT_EQ(grid.Cell(7, 70), nullptr);
}

TEST(CSVReader, ThreeRowsWithACommentInTheMiddleMakeTwoRows) {
    const auto columns = Columns(CSVReader::SplitCsvGrid("a,1\nb [@comment],2\nc,3"));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0], (std::vector<std::optional<std::string>>{"a", "c", std::nullopt}));
    EXPECT_EQ(columns[1], (std::vector<std::optional<std::string>>{"1", "3", std::nullopt}));
}

// Regression: the grid was allocated as widest row by rows, so 40 KB of commas and line feeds asked for
// 400 million cells and std::bad_alloc escaped the localisation.
TEST(CSVReader, AWideRowAmongManyRowsCostsOnlyItsCells) {
    // The first row has 20000 empty cells and x, which makes 20001 plus the spare column; 20000
    // line feeds make 20001 rows plus the spare one.
    const std::string text = std::string(20000, ',') + "x" + std::string(20000, '\n');
    const CSVGrid grid = CSVReader::SplitCsvGrid(text);
    EXPECT_EQ(grid.Columns(), 20002u);
    EXPECT_EQ(grid.Rows(), 20002u);
    EXPECT_EQ(grid.CellOr(20000, 0), "x");
    EXPECT_EQ(grid.Cell(1, 1), nullptr);
}

TEST(CSVReader, ATableOfTooManyCellsIsAnError) {
    const std::string wide(CSVReader::MaxCells - 1, ',');  // as many cells as commas
    // MaxCells - 1 cells plus the a reach the limit exactly and pass, while a,b makes one too
    // many. In the last check a single row of MaxCells + 1 commas exceeds it alone.
    EXPECT_EQ(CSVReader::SplitCsvGrid(wide + "\na").Columns(), CSVReader::MaxCells);
    EXPECT_THROW(CSVReader::SplitCsvGrid(wide + "\na,b"), lang::FormatException);
    EXPECT_THROW(CSVReader::SplitCsvGrid(wide + ",,"), lang::FormatException);
}

TEST(CSVReader, DebugOutputListsRowsWithAFirstCell) {
    lang::LogCapture capture;
    // The row ,x prints nothing because its first cell is empty, and c prints an empty place for
    // its absent second cell.
    CSVReader::DebugOutputGrid(CSVReader::SplitCsvGrid("a,b\n,x\nc\n"));
    const std::vector<std::string> expected = {"a, b, ", "c, , "};
    EXPECT_EQ(capture.Messages(), GAME_DEBUG_BUILD ? expected : std::vector<std::string>{});
}

class CSVWriters : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep test processes that run side by side out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("csv_writers_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The folder is left before it is deleted, so that the next test does not start in a
        // directory that is gone.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    // Binary mode keeps the line endings as written. A file that cannot be opened reads as empty
    // text.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

TEST_F(CSVWriters, SaveCSVReplacesTheFileWithOneLinePerEntryInOrder) {
    ASSERT_TRUE(CSVReader::SaveCSV({{"old", "gone"}}, "table.csv"));
    // Values are written as given: x,y is not escaped here, and z stays before a.
    ASSERT_TRUE(CSVReader::SaveCSV({{"z", "last"}, {"a", "x,y"}}, "table.csv"));
    EXPECT_EQ(Read("table.csv"), "z,last\na,x,y\n");
}

TEST_F(CSVWriters, SaveLineToCSVAppendsUnderTheTextsFolder) {
    std::filesystem::create_directories("Assets/Resources/Texts");
    ASSERT_TRUE(CSVReader::SaveLineToCSV("hello", "Hello", "en"));
    ASSERT_TRUE(CSVReader::SaveLineToCSV("bye", "Bye", "en"));
    EXPECT_EQ(Read("Assets/Resources/Texts/en.csv"), "hello,Hello\nbye,Bye\n");
}

// The writers do not create folders: each call returns false and logs its own path once.
TEST_F(CSVWriters, AMissingFolderIsReportedOnce) {
    lang::LogCapture capture;
    EXPECT_FALSE(CSVReader::SaveLineToCSV("hello", "Hello", "en"));
    EXPECT_FALSE(CSVReader::SaveCSV({{"k", "v"}}, "missing/table.csv"));
    EXPECT_EQ(capture.Count("Cannot write Assets/Resources/Texts/en.csv"), 1u);
    EXPECT_EQ(capture.Count("Cannot write missing/table.csv"), 1u);
    EXPECT_FALSE(std::filesystem::exists("Assets"));
}

}  // namespace
