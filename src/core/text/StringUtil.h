#pragma once

#include "core/text/ToText.h"

#include <vector>

namespace App::StringUtil
{

inline constexpr std::string_view DescriptionHiglightTagStart = "<h>";
inline constexpr std::string_view DescriptionHighlightTagEnd = "</h>";
inline constexpr std::string_view DescriptionReplacementTagStart = "<color=#0076FF>";
inline constexpr std::string_view DescriptionReplacementTagEnd = "</color>";

/// Turns a description's highlight markup into colour markup.
std::string FormatDescription(std::string_view text);

/// Splits at semicolons; the empty text gives no pieces.
void ParseStringList(std::string_view text, std::vector<std::string>& outList);

std::string StripNonAsciiCharacters(std::string text);
std::string FirstLetterToUpper(std::string text);

// These two change ASCII letters only.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

template <typename List>
std::vector<std::string> ConvertToStringList(const List& list)
{
    std::vector<std::string> texts;
    for (const auto& item : list)
        texts.push_back(ToText(item));
    return texts;
}

/// The separator also follows the last entry.
template <typename Dict>
std::string DictionaryContentToString(const Dict& dict, bool newlineSeparator)
{
    std::string text;
    for (const auto& [key, value] : dict)
        text += ToText(key) + " : " + ToText(value) + (newlineSeparator ? "\n" : ", ");
    return text;
}

} // namespace App::StringUtil
