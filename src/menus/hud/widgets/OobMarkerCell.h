#pragma once

#include "ui/Prelude.h"

namespace GameLogic
{
class EnvBlock;
}

namespace View
{

class CharacterView;
class CollectibleView;

/// An arrow near the screen's edge that points at something out of sight. It is active while it has a target.
class OobMarkerCell final : public Component
{
public:
    // The layers of the arrow, which points up.
    Handle<Engine::Image> Outline;
    Handle<Engine::Image> Solid;
    Handle<Engine::Image> Gradient;

    void Initialize(const GameLogic::EnvBlock& portalBlock);
    void Initialize(const CharacterView& character);
    void Initialize(const CollectibleView& collectible);
    void Clear();

    /// Null for none.
    const Component* Target() const { return m_target.Get(); }
    /// A portal is pointed at only while it is open.
    bool ShouldBeVisible() const;

    /// Shows, places and turns the arrow, or hides it while its target is in view.
    void Refresh(const Engine::Camera& worldCamera, const Engine::Camera& menuCamera);
    void SetVisibility(bool visible, bool forced = false);
    bool IsVisible() const { return m_isVisible; }

    void Describe(Fields& fields) override;

private:
    struct Palette
    {
        Color Outline;
        Color Solid;
        Color Gradient;
    };
    static constexpr Palette Friendly{Color::FromBytes(30, 49, 72), Color::FromBytes(122, 241, 255),
                                      Color::FromBytes(0, 219, 255)};
    static constexpr Palette Hostile{Color::FromBytes(70, 39, 17), Color::FromBytes(255, 73, 28),
                                     Color::FromBytes(255, 100, 45)};

    void PointAt(const Component& target, const Palette& palette);

    Handle<const Component> m_target;
    bool m_isVisible = false;
};

} // namespace View
