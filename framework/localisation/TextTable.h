#pragma once
// Checks shared by the two readers of language text tables (the framework's Localisation and the toolkit's
// LocalisationManager): a table a designer broke gives one error line in every build, naming the table and
// what is wrong, and its texts show their keys.

#include <optional>
#include <string>
#include <string_view>

#include "framework/localisation/CSVReader.h"

namespace framework {

/// Log category of the lines below.
inline constexpr std::string_view TextTableLogCategory = "Localisation";

/// The table's grid, or nothing after one error line when the text is empty, is not UTF-8 text, or has more
/// than CSVReader::MaxCells cells. `table` names it in the line ("Resources/Localisation/en-US.csv").
std::optional<CSVGrid> ReadTextTableGrid(std::string_view text, const std::string& table);
/// One error line: the table `table` is `problem` ("missing", "has no row of a key and a text").
void ReportTextTable(const std::string& table, std::string_view problem);

}  // namespace framework
