#pragma once

#include "core/pools/IInstanceProvider.h"
#include "ui/Prelude.h"

namespace GameLogic
{
class Character;
}

namespace View
{

class CharacterView;
class ImageProgressBar;

/// The bar that floats over a character: hit points and, for the main hero, ammunition.
class StatusIndicator final : public Component, public App::IPoolable
{
public:
    static constexpr Color HpBarGreen = Color::FromBytes(28, 202, 44);
    static constexpr Color HpBarRed = Color::FromBytes(202, 32, 29);

    Handle<ImageProgressBar> HpBar;
    Handle<ImageProgressBar> AmmoBar;
    Handle<Engine::Text> PromptText;

    /// The character must have his view by now.
    void Attach(GameLogic::Character& character);
    GameLogic::Character* Character() const { return m_character; }
    void CleanUpForReuse() override { m_character = nullptr; }

    void RefreshHp(bool instant);
    /// Only a gain is animated.
    void UpdateHpBar(float targetV, bool instant) const;
    void RefreshAmmo(float dt);
    /// An empty text hides the prompt.
    void ShowPromptText(std::string_view text) const;

    /// A minion's bar shows only while he is hurt or aimed at.
    void RefreshVisibility();
    void SetVisibility(bool visible);
    bool IsVisible() const { return m_isVisible; }

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    /// False when there is nothing to follow, or no camera.
    bool FollowCharacter() const;
    void ShowAiState();

    GameLogic::Character* m_character = nullptr;
    Handle<CharacterView> m_targetCharacterView;
    std::optional<Color> m_origAmmoBarFgColor;
    float m_debugStatusTimer = 0.0f;
    bool m_isVisible = false;
};

} // namespace View
