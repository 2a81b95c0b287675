// libFuzzer target for the CSV reader of the text tables: any bytes as a table. The grid must hold exactly
// the cells the rows split into, plus its spare column and row, or the table must be refused as too large; a
// cell escaped for the dialect must read back as itself. Any other exception, a crash or a sanitizer report
// is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localisation/CSVReader.h"
#include "platform/lang/Exceptions.h"

namespace fuzzcsv {

using framework::CSVGrid;
using framework::CSVReader;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void CheckGrid(std::string_view text) {
    const std::vector<std::string> rows = CSVReader::SplitCsvGridByRows(text);
    std::vector<std::vector<std::string>> cells;
    size_t count = 0;
    size_t width = 0;
    for (const std::string& row : rows) {
        if (row.find('\n') != std::string::npos) Finding("a row holds a line feed");
        if (row.find(CSVReader::COMMENT_KEY) != std::string::npos) Finding("a comment row was kept");
        cells.push_back(CSVReader::SplitCsvLine(row));
        count += cells.back().size();
        width = std::max(width, cells.back().size());
    }
    CSVGrid grid;
    try {
        grid = CSVReader::SplitCsvGrid(text);
    } catch (const lang::FormatException&) {
        if (count <= CSVReader::MaxCells)
            Finding("a table of " + std::to_string(count) + " cells was refused");
        return;
    }
    if (count > CSVReader::MaxCells) Finding("a table of " + std::to_string(count) + " cells was taken");
    if (grid.Rows() != rows.size() + 1 || grid.Columns() != width + 1) Finding("the grid has the wrong size");
    for (size_t y = 0; y < grid.Rows(); ++y) {
        const size_t own = y < cells.size() ? cells[y].size() : 0;
        for (size_t x = 0; x <= own; ++x) {
            const std::string* cell = grid.Cell(x, y);
            if (x < own ? !cell || *cell != cells[y][x] : cell != nullptr)
                Finding("cell " + std::to_string(x) + "," + std::to_string(y) + " differs from its row");
        }
    }
}

// A text without quotes, line feeds or two commas in a row (their escapes would meet as a doubled quote),
// escaped for a cell, splits back into exactly that one cell.
void CheckEscape(std::string_view text) {
    std::string cell;
    for (char c : text)
        if (c != '"' && c != '\n' && !(c == ',' && !cell.empty() && cell.back() == ',')) cell += c;
    if (cell.empty() || cell.find(CSVReader::COMMENT_KEY) != std::string::npos) return;
    const std::string escaped = CSVReader::GetJsonStringWithCsvFormat(cell);
    const std::vector<std::string> back = CSVReader::SplitCsvLine(escaped);
    if (back.size() != 1 || back[0] != cell) Finding("an escaped cell does not read back: " + escaped);
}

}  // namespace fuzzcsv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzcsv::CheckGrid(text);
    fuzzcsv::CheckEscape(text.substr(0, 4096));
    return 0;
}
