#pragma once

#include "core/Prelude.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine
{
class Material;
class Renderer;
} // namespace Engine

namespace View
{

/// Lights a character up, for a hit or a glow, by swapping its materials for copies under the flash shader.
class OverlayMaterials final : public Component
{
public:
    struct ColorProperties
    {
        /// With no alpha, it tints nothing.
        static constexpr Color DefaultTintColor{255.0f, 255.0f, 255.0f, 0.0f};
        static constexpr float DefaultAmbientPower = 0.5f;

        Color RimlightInnerColor;
        Color RimlightOuterColor = RimlightInnerColor;
        Color TintColor = DefaultTintColor;
        float AmbientPower = DefaultAmbientPower;
    };

    /// The renderers must outlive this. Those on the TransparentFX layer never flash.
    void Initialize(std::span<Engine::Renderer* const> renderers, const Color& flashColor);

    /// Starts again if one is running. It shows from the next Refresh on.
    void StartDamageFlash();
    bool IsDamageFlashRunning() const { return m_damageFlashRoutine.IsRunning(); }

    /// Takes effect at the next Refresh. The first properties ever given become the default.
    void SetFlashColorProperties(const ColorProperties& properties);
    void ResetDefaultFlashColorProperties();

    /// Call it every frame: the flash materials are on while `isEnabled`, or while a damage flash runs.
    void Refresh(bool isEnabled);
    void SetFlashMaterialsEnabled(bool enabled);

private:
    using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

    struct FlashMaterial
    {
        Engine::Renderer* Renderer;
        MaterialList FlashMaterials;
        MaterialList MaterialsBeforeFlash;
    };

    void OnDisable() override;
    Routine DamageFlashRoutine();
    void WriteProperties();

    Color m_flashColor;
    std::vector<FlashMaterial> m_flashMaterials;
    bool m_flashMaterialsEnabled = false;
    ColorProperties m_properties;
    std::optional<ColorProperties> m_defaultProperties;
    RoutineHandle m_damageFlashRoutine;
};

} // namespace View
