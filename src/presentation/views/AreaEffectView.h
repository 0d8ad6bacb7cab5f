#pragma once

#include "content/combat/AreaEffectType.h"
#include "core/Prelude.h"
#include "core/math/Easing.h"
#include "core/pools/IInstanceProvider.h"
#include "core/time/Timer.h"

namespace GameLogic
{
class AreaEffect;
}

namespace View
{

class GameplayView;

/// The look of a sawblade. Its template has radius 1, and is scaled to the area's.
class AreaEffectView final : public Component, public App::IPoolable
{
public:
    static constexpr std::string_view Folder = "Prefabs/AreaEffects";
    static constexpr float ScaleInDuration = 0.12f;
    static constexpr float ScaleOutDuration = 0.04f;
    /// The share of its size that it grows from and shrinks to.
    static constexpr float MinScaleMultiplier = 0.5f;
    static constexpr App::Easing::Function ScaleEasing = App::Easing::Function::LINEAR;

    void OnInstantiate(GameLogic::AreaEffectType type) { m_type = type; }
    GameLogic::AreaEffectType Type() const { return m_type; }

    void Attach(const GameLogic::AreaEffect& areaEffect, GameplayView& owner);
    void Detach() { m_areaEffect = nullptr; }
    /// Null once detached.
    const GameLogic::AreaEffect* AreaEffect() const { return m_areaEffect; }

    // These two read the area's radius, so they come before Detach.
    void ScaleIn(bool animated, bool destroyAfterScaling);
    void ScaleOut(bool animated, bool destroyAfterScaling);
    void Scale(const Vector3& source, const Vector3& target, bool animated, bool destroyAfterScaling);
    void Scale(const Vector3& target, bool animated, bool destroyAfterScaling);

    void CleanUpForReuse() override { Detach(); }

private:
    void LateUpdate() override;
    void FinishScaling();

    GameLogic::AreaEffectType m_type{};
    const GameLogic::AreaEffect* m_areaEffect = nullptr;
    GameplayView* m_gameplayView = nullptr;
    App::Timer m_scaleTimer;
    Vector3 m_sourceScale;
    Vector3 m_targetScale;
    bool m_destroyAfterScaling = false;
};

} // namespace View
