/*
 * Draws flat panels, glyphs, fades and sprites and checks single pixels of the result. A small
 * screen layer paints one tinted quad and is registered for as long as the object lives, so a test
 * sets up its scene by declaring locals. Settings changed on a panel take effect at the next
 * picture, which has to be taken before pixels are read. The sprite test needs no picture and
 * reads its textures directly.
 */
#include "engine/render/ScreenLayer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Sprite.h"
#include "support/PictureTest.h"

namespace Engine
{
namespace
{

using namespace Colors;

struct Panel final : ScreenLayer
{
    // Registers the object's own address, so a panel has to stay where it was built until the
    // destructor takes it off again.
    Panel(Rect area, Color tint) : Area(area), Tint(tint) { Show(*this); }
    ~Panel() { Hide(*this); }

    const Camera* PaintedBy() const override { return Painting; }
    SortKey PaintOrder() const override { return {.Order = Order}; }

    void Paint(Painter& painter) override
    {
        std::vector<Vertex> corners;
        // The corners go around the quad in order; a different order would make its edges cross.
        // The same values serve as texture coordinates, so the image fills the area once.
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            corners.push_back({.Position = {Area.Min() + Area.Size() * uv, 0}, .Uv = uv, .Tint = Color32::From(Tint)});
        painter.DrawQuads(corners, Style);
    }

    Rect Area;
    Color Tint;
    Brush Style;
    const Camera* Painting = nullptr;
    int Order = 0;
};

using FlatDrawing = PictureTest;

TEST_F(FlatDrawing, PanelsFillExactlyTheirPixelsAndAreClipped)
{
    const Panel first({10, 10, 20, 20}, Red);
    const Panel second({40, 10, 20, 20}, Blue);
    Panel clipped({0, 50, 100, 50}, Green);
    // The clip hangs over the left edge and leaves columns 0 to 29 and rows 60 to 69 of the panel.
    clipped.Style.Clip = Rect{-20, 60, 50, 10};
    TakePicture();

    EXPECT_TRUE(Shows(10, 10, Red));
    EXPECT_TRUE(Shows(29, 29, Red));
    EXPECT_TRUE(Shows(30, 29, Black));
    EXPECT_TRUE(Shows(29, 69, Green));
    EXPECT_TRUE(Shows(30, 69, Black));
    EXPECT_TRUE(Shows(29, 70, Black));
    // The two panels without a clip share one draw call; the clipped one needs its own.
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 2);
}

TEST_F(FlatDrawing, ACamerasLayerSortsAmongItsRenderersAndOverlaysCoverAll)
{
    const Panel overlay({0, 0, 45, 100}, Blue);
    Panel panel({0, 0, 100, 100}, Red);
    // With a camera set, the panel sorts by order among what that camera draws: 10 covers the
    // quad's default order until the quad is raised to 11. The overlay has no camera and stays on
    // top either way.
    panel.Painting = &SpawnFlatCamera();
    panel.Order = 10;
    auto& spark = Spawn(R"({"Scale": 4, "MeshRenderer": {"Mesh": "Quad", "Material": "Materials/Sprite"}})")
                      .RequireComponent<MeshRenderer>();
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, Red));

    spark.SetSortingOrder(11);
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, White));
    EXPECT_TRUE(Shows(40, 50, Blue));
}

TEST_F(FlatDrawing, AGlyphTextureShowsItsLatestPixels)
{
    // Declared before the panel that points to it, so it is destroyed after it. With the panel at
    // 3 by 2, one texel covers one pixel.
    Texture glyphs({3, 2}, TextureFormat::Alpha8);
    Panel text({0, 0, 3, 2}, Green);
    text.Style.Image = &glyphs;
    TakePicture();
    EXPECT_TRUE(Shows(2, 1, Black));

    // Written after the texture has already been drawn once, so the new pixels must replace what
    // that picture used. An alpha of 128 gives half green over black.
    glyphs.SetBlock({1, 1}, {2, 1}, std::array<std::uint8_t, 2>{128, 255});
    TakePicture();
    EXPECT_TRUE(Shows(1, 1, {0.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(Shows(2, 1, Green));
    EXPECT_TRUE(Shows(2, 0, Black));
}

TEST_F(FlatDrawing, TheScreenFadeBlendsTowardItsColour)
{
    const Panel picture({0, 0, 100, 100}, Red);
    Panel cover({0, 0, 100, 100}, White);
    // The values are set on a copy, so the loaded material must still hold its own 1.0 at the end.
    const std::shared_ptr<Material> fade = Material::Load("Materials/ScreenFade")->Copy();
    fade->SetColor("_BlackColor", Blue);
    fade->SetFloat("_FadeToBlack", 0.25f);
    cover.Style.Look = fade.get();
    TakePicture();

    // A quarter of the way from red to blue; the white of the covering panel plays no part.
    EXPECT_TRUE(Shows(50, 50, {0.75f, 0.0f, 0.25f}));
    EXPECT_EQ(Material::Load("Materials/ScreenFade")->GetFloat("_FadeToBlack"), 1.0f);
}

TEST_F(FlatDrawing, SpritesAreRasterisedEdgeToEdgeAtAboutTheSizeShown)
{
    // The viewBox is twice the stated size, so the blue rectangle fills just the upper left
    // quarter of the picture.
    const Sprite sprite("Sprites/Menu/Bar", R"(<?xml version="1.0"?>
        <svg stroke-width="2" width="101" height="37" viewBox="0 0 202 74" data-border="1 2 3 4">
        <rect width="202" height="74" fill="#f00"/><rect width="101" height="37" fill="#00f"/></svg>)");
    EXPECT_EQ(sprite.Name(), "Bar");
    EXPECT_EQ(sprite.Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(sprite.TextureAt(1.0f).Size(), Vector2Int(101, 37));
    // Nearby scales share one texture, so small changes of size need no new rasterising.
    EXPECT_EQ(&sprite.TextureAt(0.9f), &sprite.TextureAt(1.0f));

    for (const float scale : {0.3f, 0.55f, 2.2f})
    {
        const Texture& texture = sprite.TextureAt(scale);
        // The texture may be somewhat larger than asked for, but not smaller: at 0.3 a width from
        // 30 to 39 passes.
        EXPECT_GE(texture.Width(), FloorToInt(101 * scale));
        EXPECT_LT(texture.Width(), 101 * scale * 1.3f);
        EXPECT_GT(texture.GetPixel(texture.Width() - 1, 0).a, 240) << scale;
        // The top row of the drawing is the highest row of the texture. Blue at its left end and
        // red just past the middle show that the picture is neither flipped nor shifted.
        EXPECT_GT(texture.GetPixel(0, texture.Height() - 1).b, 240) << scale;
        EXPECT_GT(texture.GetPixel(texture.Width() / 2 + 1, texture.Height() - 1).r, 240) << scale;
    }
    // A scale of zero must still give a texture that can be encoded.
    EXPECT_TRUE(sprite.TextureAt(0.0f).EncodePng().starts_with("\x89PNG"));
}

} // namespace
} // namespace Engine
