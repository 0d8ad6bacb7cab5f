#pragma once

namespace View
{

/// What a menu can host. Each names a class and its template in Prefabs/Ui/.
enum class MenuContentType
{
    NONE,
    CharacterMenuContent,
    ConfirmationPopupContent,
    EnergyPopupContent,
    FeatureUnlockPopupContent,
    GameplayEndCeremony,
    InfoTooltip,
    ItemPopupContent,
    MainMenuContent,
    PauseMenuContent,
    PowerupListPopupContent,
    PowerupSelectionCeremony,
};

} // namespace View
