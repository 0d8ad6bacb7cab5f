#pragma once

#include <string_view>

/// What each build is given from outside the repository; cmake/BuildSettings.cmake says from where.
/// All but the addresses are secrets: never log them.
namespace Config::BuildSettings
{

// 32 hexadecimal digits each.
extern const std::string_view StorageKey;
extern const std::string_view StorageIv;

extern const std::string_view AdKeyDevelopment;
extern const std::string_view AdKeyRelease;
extern const std::string_view AttributionToken;

// Empty for the pages that come with the game.
extern const std::string_view TermsUrl;
extern const std::string_view PrivacyUrl;

} // namespace Config::BuildSettings
