#pragma once

#include "engine/canvas/TextAnchor.h"

namespace Engine
{

enum class FontStyle
{
    Regular,
    Bold,
    Italic,
    BoldItalic,
};

/// Everything but the rectangle that decides where the characters of a text go.
struct TextFormat
{
    /// In canvas units.
    float Size = 40.0f;
    FontStyle Style = FontStyle::Bold;
    TextAnchor Align = TextAnchor::Center;
    float LineSpacing = 1.0f;
    /// Whether <color=...>, <b> and <i> are obeyed. Any other tag always prints as it stands.
    bool RichText = true;
    bool Wrap = true;
    /// Drops the lines below the rectangle, but never the first.
    bool Truncate = false;
    /// When above 0, a text that does not fit shrinks, at most to this size.
    float BestFit = 0.0f;

    bool operator==(const TextFormat&) const = default;
};

} // namespace Engine
