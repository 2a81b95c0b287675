#pragma once
// Reads and writes the comma-separated dialect of the localisation tables:
// - rows end at a line feed; a carriage return before it is dropped;
// - a row containing COMMENT_KEY anywhere is dropped; empty rows stay;
// - a comma directly after a double quote is part of the cell, not a separator;
// - inside a cell, `","` stands for a comma and `""` for a double quote; quotes around a cell stay.
// Malformed quoting is no error: it only changes how cells split.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

/// Cells addressed by column and row. It has one column more than the widest row and one row more than the
/// text; cells a row does not have, and that last column and row, are empty (null). Only the cells the text
/// has take memory, so a wide row beside many short ones costs no more than its own cells.
class CSVGrid {
  public:
    CSVGrid() = default;
    /// The grid of these rows, each its cells in order.
    explicit CSVGrid(std::vector<std::vector<std::string>> rows);

    /// The widest row's cell count plus one.
    size_t Columns() const { return width_ + 1; }
    /// The text's row count plus one.
    size_t Rows() const { return rows_.size() + 1; }
    /// The cell at [column, row], or null when that row has no such cell.
    const std::string* Cell(size_t column, size_t row) const {
        return row < rows_.size() && column < rows_[row].size() ? &rows_[row][column] : nullptr;
    }
    /// The cell's text, or `fallback` when it is empty.
    std::string CellOr(size_t column, size_t row, std::string_view fallback = {}) const {
        const std::string* cell = Cell(column, row);
        return cell ? *cell : std::string(fallback);
    }

    bool operator==(const CSVGrid&) const = default;

  private:
    std::vector<std::vector<std::string>> rows_;
    size_t width_ = 0;
};

class CSVReader {
  public:
    static constexpr std::string_view COMMENT_KEY = "[@comment]";
    /// The most cells a table may have: more is no table a designer wrote, and would hold memory for nothing.
    static constexpr size_t MaxCells = size_t{1} << 18;

    /// The grid of the text. Throws lang::FormatException, saying how many cells the table has, when that is
    /// more than MaxCells.
    static CSVGrid SplitCsvGrid(std::string_view text);
    /// The rows of the text, comment rows removed, in order.
    static std::vector<std::string> SplitCsvGridByRows(std::string_view text);
    /// The cells of one row, in order; an empty row has none, and a trailing separator starts no cell.
    static std::vector<std::string> SplitCsvLine(std::string_view row);
    /// The text escaped for one cell: double quotes doubled, then each comma written as `","`.
    static std::string GetJsonStringWithCsvFormat(std::string_view text);

    /// Authoring: creates or truncates the file and writes one unescaped line key,value per entry, in order.
    /// Returns false, and logs why, when the file cannot be written.
    static bool SaveCSV(const std::vector<std::pair<std::string, std::string>>& map,
                        const std::filesystem::path& path);
    /// Authoring: appends the line key,value to "Assets/Resources/Texts/<fileName>.csv" below the working
    /// folder. Returns false, and logs why, when the file cannot be written (the folder must exist).
    static bool SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);
    /// In a debug build, logs each row of the text whose first cell is not empty: every cell followed by ",
    /// ".
    static void DebugOutputGrid(const CSVGrid& grid);
};

}  // namespace framework
