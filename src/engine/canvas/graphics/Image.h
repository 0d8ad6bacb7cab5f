#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine
{

class Sprite;

/// The way a filled image grows with its amount. The two turning ones start at the top.
enum class FillDirection
{
    None,
    Right,
    Left,
    Up,
    Down,
    Clockwise,
    CounterClockwise,
};

/// How an image lays its sprite over its rectangle.
struct ImageFormat
{
    /// A sprite that has a border keeps its corners at their size, times `BorderScale`.
    bool Sliced = true;
    float BorderScale = 1.0f;
    bool FillCenter = true;
    /// For an image that is not sliced.
    bool PreserveAspect = false;
    FillDirection Fill = FillDirection::None;
};

/// A sprite, or without one a plain rectangle.
class Image : public Graphic, public ILayoutSource
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    /// Shown in the sprite's place until it is set to null.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_overrideSprite = std::move(sprite); }

    ImageFormat& Format() { return m_format; }
    const ImageFormat& Format() const { return m_format; }

    /// In [0, 1]; it shows only with a fill direction.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    /// Gives the rectangle the sprite's size, and draws its anchors together.
    void SetNativeSize();

    const Texture* BuildMesh(UiMesh& mesh, const Placement& placement) override;
    LayoutSize Measure(Dimension dimension) override;
    void Describe(Fields& fields) override;

private:
    const Sprite* Shown() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }
    bool IsSliced() const;
    Rect DrawnArea() const;
    /// Canvas units to a pixel of the sprite.
    float SpriteScale(const Rect& area) const;

    void AddWhole(UiMesh& mesh, const Rect& area) const;
    void AddSlices(UiMesh& mesh, const Rect& area) const;
    void AddFilled(UiMesh& mesh, const Rect& area) const;
    void AddWedge(UiMesh& mesh, const Rect& area, float fromTurns, float toTurns) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    ImageFormat m_format;
    float m_fillAmount = 1.0f;
};

} // namespace Engine
