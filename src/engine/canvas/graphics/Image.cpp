/*
 * Builds the mesh of a sprite or a plain rectangle. BuildMesh finds the drawn area, adds the image
 * whole or in part, and picks a texture to suit the scale at which it is drawn. A partial fill
 * adds the whole image, sliced or not, and clips it with half-planes. SpriteScale and AddSlices
 * need a shown sprite, which their callers make sure of.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/render/resources/Sprite.h"

namespace Engine
{
namespace
{

Vector2 BorderSum(const Sprite& sprite)
{
    const Vector4 border = sprite.Border();
    // x and y belong to the low sides, z and w to the high ones.
    return {border.x + border.z, border.y + border.w};
}

/// Keeps the share `amount` of the area, counted in the direction of the unit vector `growth`.
HalfPlane FilledPart(const Rect& area, Vector2 growth, float amount)
{
    // The normal points to the side that is kept. An amount of 0.25 growing right over a width of
    // 200 puts the edge 50 left of the centre, which keeps the first 50 units.
    return {area.Center() + growth * area.Size() * (amount - 0.5f), -growth};
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize()
{
    if (!Shown())
        return;
    GetRect().SetAnchors(GetRect().AnchorMin(), GetRect().AnchorMin());
    GetRect().SetSizeDelta(Shown()->Size());
}

const Texture* Image::BuildMesh(UiMesh& mesh, const Placement& placement)
{
    const Rect area = DrawnArea();
    if (area.width <= 0.0f || area.height <= 0.0f)
        return nullptr;
    if (m_format.Fill == FillDirection::None || m_fillAmount >= 1.0f)
        AddWhole(mesh, area);
    else if (m_fillAmount > 0.0f)
        AddFilled(mesh, area);
    return Shown() ? &Shown()->TextureAt(SpriteScale(area) * placement.Scale()) : nullptr;
}

LayoutSize Image::Measure(Dimension dimension)
{
    if (!Shown())
        return {};
    // A sliced sprite asks only for room for its borders, since its middle can stretch.
    return {.Preferred = (IsSliced() ? BorderSum(*Shown()) * m_format.BorderScale : Shown()->Size())[dimension]};
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Sprite", m_sprite);
    fields("Sliced", m_format.Sliced);
    fields("BorderScale", m_format.BorderScale);
    fields("FillCenter", m_format.FillCenter);
    fields("PreserveAspect", m_format.PreserveAspect);
    fields("Fill", m_format.Fill);
    fields("Amount", m_fillAmount);
}

bool Image::IsSliced() const
{
    return m_format.Sliced && Shown() && !IsZero(Shown()->Border());
}

Rect Image::DrawnArea() const
{
    const Rect whole = GetRect().LocalRect();
    if (!m_format.PreserveAspect || !Shown() || IsSliced())
        return whole;
    const Vector2 ratio = whole.Size() / Shown()->Size();
    // The smaller ratio fits both axes: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and is
    // drawn 100 by 100. The rectangle returned is laid round the pivot, which is the local origin.
    const Vector2 size = Shown()->Size() * std::min(ratio.x, ratio.y);
    return Rect::FromMinMax(-size * GetRect().Pivot(), size * (1.0f - GetRect().Pivot()));
}

float Image::SpriteScale(const Rect& area) const
{
    // The larger ratio counts, so the texture suits the axis that is stretched more.
    if (!IsSliced())
        return std::max(area.width / Shown()->Size().x, area.height / Shown()->Size().y);
    // Corners that have no room shrink, and keep their shape.
    const Vector2 room = area.Size() / glm::max(BorderSum(*Shown()), 1e-3f);
    // Borders of 20 and 20 in a width of 30 give 0.75, which caps a BorderScale of 1.
    return std::min({m_format.BorderScale, room.x, room.y});
}

void Image::AddWhole(UiMesh& mesh, const Rect& area) const
{
    if (IsSliced())
        AddSlices(mesh, area);
    else
        mesh.AddRect(area, UiMesh::WholeTexture, GetColor());
}

void Image::AddSlices(UiMesh& mesh, const Rect& area) const
{
    const Vector4 border = Shown()->Border();
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    const float scale = SpriteScale(area);
    // For a width of 100, borders of 10 and a scale of 2, the cuts lie at 0, 20, 80 and 100. A
    // sprite 50 wide has its texture cuts at 0, 0.2, 0.8 and 1.
    const std::array cuts{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array uvCuts{Vector2(0.0f), low / Shown()->Size(), 1.0f - high / Shown()->Size(), Vector2(1.0f)};

    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const auto slice = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect piece = slice(cuts);
            if (piece.width > 0.0f && piece.height > 0.0f && (m_format.FillCenter || row != 1 || column != 1))
                mesh.AddRect(piece, slice(uvCuts), GetColor());
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& area) const
{
    using enum FillDirection;
    const FillDirection fill = m_format.Fill;
    if (fill == Clockwise || fill == CounterClockwise)
    {
        // Counterclockwise fills end at the top: an amount of 0.25 covers the turns from 0.75 to
        // 1.
        const float from = fill == Clockwise ? 0.0f : 1.0f - m_fillAmount;
        const float to = from + m_fillAmount;
        // Two half-planes can bound at most half a turn, so the sweep is split at 0.5. An amount
        // of 0.75 clockwise gives 0 to 0.5 and 0.5 to 0.75.
        AddWedge(mesh, area, from, std::min(to, 0.5f));
        AddWedge(mesh, area, std::max(from, 0.5f), to);
        return;
    }
    const float sign = fill == Right || fill == Up ? 1.0f : -1.0f;
    AddWhole(mesh, area);
    mesh.Clip(FilledPart(area, fill == Right || fill == Left ? Vector2(sign, 0) : Vector2(0, sign), m_fillAmount));
}

/// At most half a turn, clockwise from the top.
void Image::AddWedge(UiMesh& mesh, const Rect& area, float fromTurns, float toTurns) const
{
    // A sweep within one half leaves the other wedge with its ends reversed, and it adds nothing.
    if (toTurns <= fromTurns)
        return;
    // The direction of clockwise travel at an angle: right at the top, down after a quarter turn.
    // The clips keep what lies ahead of the start and behind the end.
    const auto onward = [](float turns) { return Vector2(std::cos(2.0f * Pi * turns), -std::sin(2.0f * Pi * turns)); };
    // Clipping from this index on spares the triangles of the wedge added before.
    const std::size_t first = mesh.Indices().size();
    AddWhole(mesh, area);
    mesh.Clip({area.Center(), onward(fromTurns)}, first);
    mesh.Clip({area.Center(), -onward(toTurns)}, first);
}

} // namespace Engine
