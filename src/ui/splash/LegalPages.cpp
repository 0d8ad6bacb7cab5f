/*
 * Picks between a configured address and a bundled page, and hands the result to the host to open.
 * A bundled page is a file path, so it goes through FileUrl first.
 */
#include "ui/splash/LegalPages.h"

#include "core/settings/BuildSettings.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace App::LegalPages
{
namespace
{

std::string FileUrl(const std::filesystem::path& file)
{
    constexpr std::string_view PlainMarks = "/-._~";
    std::string url = "file://";
    // Bytes outside the plain set become a percent sign and two hex digits: a space, 0x20, becomes
    // %20. The unsigned type keeps bytes above 0x7F from reaching std::isalnum as negative
    // numbers.
    for (const unsigned char byte : std::filesystem::absolute(file).lexically_normal().string())
    {
        if ((byte < 0x80 && std::isalnum(byte)) || PlainMarks.find(static_cast<char>(byte)) != std::string_view::npos)
            url += static_cast<char>(byte);
        else
            url += fmt::format("%{:02X}", byte);
    }
    return url;
}

void Open(std::string_view address, std::string_view bundledPage)
{
    const std::string url =
        address.empty() ? FileUrl(Engine::Assets::Folder() / "Legal" / bundledPage) : std::string(address);
    Engine::Runtime::Get().GetHost().OpenUrl(url);
}

} // namespace

void OpenTermsOfService()
{
    Open(Config::BuildSettings::TermsUrl, "TermsOfService.html");
}

void OpenPrivacyPolicy()
{
    Open(Config::BuildSettings::PrivacyUrl, "PrivacyPolicy.html");
}

} // namespace App::LegalPages
