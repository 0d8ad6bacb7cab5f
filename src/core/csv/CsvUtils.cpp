#include "core/csv/CsvUtils.h"

#include "core/text/Parsing.h"

namespace App::CsvUtils
{
namespace
{

constexpr std::size_t None = std::string_view::npos;

/// The last place at which the quoted field that starts the text can close, or None. It cannot be empty.
std::size_t FindClosingQuote(std::string_view text)
{
    std::size_t closing = None;
    for (std::size_t at = text.find('"', 1); text.starts_with('"') && at != None; at = text.find('"', at + 2))
    {
        if (at > 1)
            closing = at;
        if (!text.substr(at).starts_with("\"\""))
            break;
    }
    return closing;
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    while (!line.empty())
    {
        const std::size_t closing = FindClosingQuote(line);
        const std::size_t length = closing != None ? closing + 1 : std::min(line.find_first_of(",\r\n"), line.size());
        fields.emplace_back(closing != None ? line.substr(1, closing - 1) : line.substr(0, length));
        line.remove_prefix(length);
        if (length == 0 || line.starts_with(','))
            line.remove_prefix(1);
    }
    return fields;
}

Grid Deserialize(std::string_view csvText)
{
    const std::vector<std::string> lines = Parsing::Split(csvText, '\n');
    const Grid::value_type emptyColumn(lines.size() + 1);
    Grid grid{emptyColumn};
    for (std::size_t row = 0; row < lines.size(); ++row)
    {
        const std::vector<std::string> fields = SplitCsvLine(lines[row]);
        grid.resize(std::max(grid.size(), fields.size() + 1), emptyColumn);
        for (std::size_t column = 0; column < fields.size(); ++column)
            grid[column][row] = fields[column] == "\"\"" ? "" : fields[column];
    }
    return grid;
}

} // namespace App::CsvUtils
