/*
 * Reads comma-separated tables into a CSVGrid and writes key and value lines back to disk.
 * SplitCsvGrid cuts the text into rows, drops the comment rows, then cuts each row into cells. Its
 * cell format is its own: a quote is doubled and a comma inside a cell is written with a quote on
 * each side. GetJsonStringWithCsvFormat produces that form and SplitCsvLine undoes it.
 */
#include "framework/localisation/CSVReader.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StringExtension.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace framework {

namespace {

constexpr std::string_view LogCategory = "CSVReader";

bool WriteLines(const std::filesystem::path& path, std::ios::openmode mode,
                const std::vector<std::pair<std::string_view, std::string_view>>& lines) {
    // Binary mode keeps '\n' a single byte on Windows too.
    std::ofstream file(path, mode | std::ios::binary);
    for (const auto& [key, value] : lines) {
        if (!file) break;
        // Key and value go out as they stand; escaping is left to the caller.
        file << key << ',' << value << '\n';
    }
    // Flushed before the last test so that an error in writing buffered data still counts as a
    // failure.
    if (file) file.flush();
    if (!file) {
        lang::Log::Error(LogCategory, "Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

CSVGrid::CSVGrid(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {
    // Reads rows_, since the parameter was moved from. Rows may differ in length; the width is
    // that of the longest.
    for (const auto& row : rows_) width_ = std::max(width_, row.size());
}

CSVGrid CSVReader::SplitCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    size_t cells = 0;
    for (const std::string& row : SplitCsvGridByRows(text)) {
        rows.push_back(SplitCsvLine(row));
        cells += rows.back().size();
        // Checked after each row, so splitting stops early on a huge table; exactly MaxCells cells
        // still pass.
        if (cells > MaxCells)
            throw lang::FormatException("The table has more than " + std::to_string(MaxCells) + " cells.");
    }
    return CSVGrid(std::move(rows));
}

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view text) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view row =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Tables saved on another system end their lines with CR LF; the CR is no part of the last cell.
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // The key drops the row wherever it stands in it, and later rows move up.
        if (row.find(COMMENT_KEY) == std::string_view::npos) rows.emplace_back(row);
        // Leaves only after the last piece is handled, so text ending in '\n' adds an empty last
        // row.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view text) {
    const std::string row = StringExtension::ReplaceAll(text, "\"\"", "\"");
    std::vector<std::string> cells;
    size_t cellStart = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        // A comma right after a quote belongs to the cell. The stored a","b has no separator and
        // becomes the single cell a,b.
        const bool separator = row[i] == ',' && (i == 0 || row[i - 1] != '"');
        if (separator) {
            cells.push_back(StringExtension::ReplaceAll(
                std::string_view(row).substr(cellStart, i - cellStart), "\",\"", ","));
            cellStart = i + 1;
        } else if (i == row.size() - 1) {
            cells.push_back(
                StringExtension::ReplaceAll(std::string_view(row).substr(cellStart), "\",\"", ","));
        }
    }
    return cells;
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view text) {
    // Quotes are doubled first; the other way round, the quotes added around commas would be
    // doubled too.
    return StringExtension::ReplaceAll(StringExtension::ReplaceAll(text, "\"", "\"\""), ",", "\",\"");
}

bool CSVReader::SaveCSV(const std::vector<std::pair<std::string, std::string>>& map,
                        const std::filesystem::path& path) {
    std::vector<std::pair<std::string_view, std::string_view>> lines(map.begin(), map.end());
    return WriteLines(path, std::ios::out | std::ios::trunc, lines);
}

bool CSVReader::SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    const std::filesystem::path path = "Assets/Resources/Texts/" + std::string(fileName) + ".csv";
    // Appends, so a key already in the file gets a second line instead of a new value.
    return WriteLines(path, std::ios::out | std::ios::app, {{key, value}});
}

void CSVReader::DebugOutputGrid(const CSVGrid& grid) {
    if (!CustomDebug::Enable()) return;
    // The last column and row are the grid's spare ones, not the text's.
    for (size_t y = 0; y + 1 < grid.Rows(); ++y) {
        const std::string* first = grid.Cell(0, y);
        if (!first || first->empty()) continue;
        std::string line;
        for (size_t x = 0; x + 1 < grid.Columns(); ++x) line += grid.CellOr(x, y) + ", ";
        CustomDebug::Log(line);
    }
}

}  // namespace framework
