/*
 * Makes the cards for sprites and for interface screens. A sprite is rasterised at two sizes and
 * its pixels are copied into the card. A screen is set up under a temporary canvas, given a few
 * frames to lay itself out and then captured; canvas and screen are destroyed when the function
 * returns.
 */
#include "core/settings/ConfigApp.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "gallery/Cards.h"
#include "gallery/Exhibit.h"

#include <fmt/format.h>

namespace Gallery
{
namespace
{

using namespace Engine;

constexpr float LargeSprite = 128.0f;
constexpr float SmallSprite = 40.0f;
/// A sprite is drawn this many times too large, since its own rasters come only in steps.
constexpr float Oversampling = 4.0f;
constexpr Color Backdrop = Color::FromHex(0x3a365e);
/// One to lay out and one for what depends on the layout.
constexpr int SettlingFrames = 2;

Card::Picture Fitted(const Sprite& sprite, float side)
{
    // The longer side is made to fit. A sprite of 64 by 32 at 128 gets a scale of 2, is rasterised
    // for 8 and is shown at 128 by 64. The lower limit of 1 keeps a very thin sprite from rounding
    // to nothing.
    const float scale = side / std::max(sprite.Size().x, sprite.Size().y);
    const Texture& raster = sprite.TextureAt(scale * Oversampling);
    auto copy = std::make_shared<Texture>(raster.Size());
    copy->LoadRawData(raster.RawData());
    return {.Image = copy, .Size = glm::max(Vector2Int(glm::round(sprite.Size() * scale)), 1), .Note = {}};
}

/// A blank screen with a canvas that keeps all of the reference size in view.
class Easel
{
public:
    explicit Easel(Vector2Int size) : m_root(CreateObject("Easel"))
    {
        Camera& camera = CreateObject("Backdrop", &m_root.GetTransform()).AddComponent<Camera>();
        camera.SetBackgroundColor(Backdrop);
        // With an empty mask the camera draws no objects, only its colour, and the low depth puts
        // it before the others.
        camera.SetCullingMask(0);
        camera.SetDepth(-100.0f);

        m_canvas = &CreateObject("Canvas", &m_root.GetTransform());
        m_canvas->AddComponent<RectTransform>();
        m_canvas->AddComponent<Canvas>();
        CanvasScaler& scaler = m_canvas->AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution(Config::ConfigApp::ReferenceScreenSize);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        // A screen narrower than the reference fits the width and a wider one the height, so the
        // other side has room to spare.
        scaler.SetMatchWidthOrHeight(aspect < Config::ConfigApp::ReferenceAspectRatio ? 0.0f : 1.0f);
    }

    Easel(const Easel&) = delete;
    Easel& operator=(const Easel&) = delete;
    ~Easel() { DestroyImmediate(m_root); }

    Transform& Surface() const { return m_canvas->GetTransform(); }

private:
    SceneObject& m_root;
    SceneObject* m_canvas = nullptr;
};

} // namespace

Card SpriteCard(std::string_view path)
{
    const std::shared_ptr<Sprite> sprite = Sprite::Load(path);
    Card card{std::string(sprite->Name()), {Fitted(*sprite, LargeSprite), Fitted(*sprite, SmallSprite)}};
    // Possible only because Fitted has copied the pixels; the card does not refer to the sprite's
    // rasters.
    sprite->ReleaseTextures();
    return card;
}

Card ScreenCard(std::string_view path, const Options& options)
{
    const Easel easel(options.Size);
    // A screen with its own scaler stands at the root, where the easel's canvas cannot scale it a
    // second time. The easel still supplies the backdrop.
    const bool bringsItsOwn = LoadTemplate(path).GetComponentInChildren<CanvasScaler>(Inactive::Include);
    // Declared after the easel and so destroyed before it, while its parent still exists.
    const Exhibit screen(path, bringsItsOwn ? nullptr : &easel.Surface());
    Runtime::Get().RunFrames(SettlingFrames);
    return {fmt::format("{}   {} x {}", screen.Object().Name(), options.Size.x, options.Size.y),
            {{.Image = Graphics::CaptureScreen(), .Size = options.Size, .Note = {}}}};
}

} // namespace Gallery
