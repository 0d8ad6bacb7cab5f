#pragma once

#include "engine/canvas/text/TextFormat.h"
#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

struct StyledCharacter
{
    char32_t Code = 0;
    bool Bold = false;
    bool Italic = false;
    /// Empty outside a colour tag.
    std::optional<Color> Tint;
};

/// Replaces `characters` by those of the UTF-8 text. Tags nest, and one left open runs to the end. A closer with
/// nothing to close and a colour that cannot be read print like any unknown tag.
void ParseRichText(std::string_view text, const TextFormat& format, std::vector<StyledCharacter>& characters);

} // namespace Engine
