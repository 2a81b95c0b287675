/*
 * Turns a language table's text into a grid of cells, or into one logged error and no grid. Blank
 * text, encoding and cell count are checked in that order, and the first failure returns, so one
 * call logs at most one line.
 */
#include "framework/localisation/TextTable.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/Utf8.h"

namespace framework {

void ReportTextTable(const std::string& table, std::string_view problem) {
    lang::Log::Error(TextTableLogCategory,
                     "The text table " + table + " " + std::string(problem) + "; its texts show their keys.");
}

std::optional<CSVGrid> ReadTextTableGrid(std::string_view text, const std::string& table) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        ReportTextTable(table, "is empty");
        return std::nullopt;
    }
    // Bytes that are not UTF-8 decode as replacement characters, so they do not encode back the same.
    if (lang::EncodeUtf8(lang::DecodeUtf8(text)) != text) {
        ReportTextTable(table, "is not UTF-8 text");
        return std::nullopt;
    }
    // Only FormatException becomes a report; anything else the split throws goes on to the caller.
    try {
        return CSVReader::SplitCsvGrid(text);
    } catch (const lang::FormatException&) {
        ReportTextTable(table, "has more than " + std::to_string(CSVReader::MaxCells) + " cells");
        return std::nullopt;
    }
}

}  // namespace framework
