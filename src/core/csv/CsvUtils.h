#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App::CsvUtils
{

/// Indexed [column][row], with one spare column and one spare row. A cell that no field reached is nothing.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

Grid Deserialize(std::string_view csvText);

/// Doubled quotes stay doubled, a comma at the end adds no field, and a carriage return at the end adds an empty one.
std::vector<std::string> SplitCsvLine(std::string_view line);

} // namespace App::CsvUtils
