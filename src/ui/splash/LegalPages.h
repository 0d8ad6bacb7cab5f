#pragma once

/// Opens a page in the player's browser: at the address that the build was given, or else the one in assets/Legal/.
namespace App::LegalPages
{

void OpenTermsOfService();
void OpenPrivacyPolicy();

} // namespace App::LegalPages
