/*
 * Loads the stored prefabs of characters, effects, projectiles, collectibles and indicators, and
 * checks them against the config tables and the components that the views read. Most tests walk an
 * enum or a pool table, turn each entry into a prefab path and inspect the template that comes
 * back. The particle test works on an instantiated copy instead, since it has to play. Figures are
 * measured after the avatar scale from their character template is applied, so that vertices can
 * be compared with the muzzle points and collider radii of the same template.
 */
#include "content/ConfigObjectPools.h"
#include "content/characters/ConfigCharacterPrefabs.h"
#include "engine/animation/BlendShapes.h"
#include "engine/animation/InstancedAnimationComponent.h"
#include "engine/animation/StateMachineAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "presentation/characters/CharacterView.h"
#include "presentation/characters/GroundIndicators.h"
#include "presentation/characters/TargetingIndicator.h"
#include "presentation/effects/MuzzleFx.h"
#include "presentation/views/ProjectileView.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace
{

using namespace GameLogic;
using Config::ConfigCharacterPrefabs::GetTemplate;
using Engine::ClipPlayer;
using Engine::MeshRenderer;
using Engine::ParticleSystem;
using View::EffectType;

/// Holds the stored characters, shots and effects to what the tables and the views expect of them.
class StoredArtTest : public EngineTest
{
protected:
    /// As it is stored: none of its components has woken.
    template <typename Enum>
    static SceneObject& Stored(std::string_view folder, Enum value)
    {
        // The enumerator's name is the file's name, so the two must be renamed together:
        // MeleeBot001 in "Characters" is looked up as Prefabs/Characters/MeleeBot001.
        return Engine::LoadTemplate(fmt::format("Prefabs/{}/{}", folder, EnumName(value)));
    }

    /// Every vertex, where the game's scaling of the avatar puts it.
    static std::vector<Vector3> VerticesOf(CharacterPrefab prefab)
    {
        SceneObject& figure = Stored("Characters", prefab);
        // This writes to the loaded template itself. The scale is set, not multiplied, so a second
        // call for the same prefab measures the same figure.
        figure.RequireComponent<View::CharacterView>().AvatarRoot->SetLocalScale(
            Vector3(GetTemplate(prefab)->AvatarScale));

        std::vector<Vector3> vertices;
        for (const MeshRenderer* piece : figure.GetComponentsInChildren<MeshRenderer>(Engine::Inactive::Include))
        {
            // TransformPoint carries the vertex through the parents of its piece, which is how the
            // scale set on AvatarRoot above reaches it.
            for (const Engine::Vertex& vertex : piece->SharedMesh()->Vertices())
                vertices.push_back(piece->GetTransform().TransformPoint(vertex.Position));
        }
        return vertices;
    }

    // Inactive pieces count too, and a mesh counts once for each renderer that shares it. Every
    // renderer must have a mesh.
    static int TrianglesOf(const SceneObject& object)
    {
        int count = 0;
        for (const MeshRenderer* piece : object.GetComponentsInChildren<MeshRenderer>(Engine::Inactive::Include))
            count += piece->SharedMesh()->TriangleCount();
        return count;
    }

    // Player is the component type that must hold the clips, exactly one to a figure. The
    // assertion guards players[0] and leaves only this helper when it fails, so the caller still
    // goes on to its next character.
    template <typename Player>
    static void ExpectClips(const SceneObject& figure, std::initializer_list<std::string_view> names)
    {
        const auto players = figure.GetComponentsInChildren<Player>(Engine::Inactive::Include);
        ASSERT_EQ(players.size(), 1u);
        for (const std::string_view name : names)
            EXPECT_NE(players[0]->FindClip(name), nullptr) << name;
    }
};

TEST_F(StoredArtTest, EveryCharacterHasTheClipsThatItsAnimatorPlays)
{
    for (const auto& [prefab, name] : Engine::EnumEntries<CharacterPrefab>)
    {
        // ExpectClips does not know which character it looks at, so the trace puts the name into
        // its failures.
        SCOPED_TRACE(name);
        const SceneObject& figure = Stored("Characters", prefab);
        switch (prefab)
        {
        case CharacterPrefab::Hero001:
            ExpectClips<ClipPlayer>(figure, {"Armature|Idle", "Armature|IdleNoAim", "Armature|Run_Forward",
                                             "Armature|Run_Backwards", "Armature|Run_Left", "Armature|Run_Right",
                                             "Character_Rig|Dive Roll", "Character_Rig|SawBlade"});
            EXPECT_EQ(figure.GetComponentsInChildren<Engine::BlendShapes>(Engine::Inactive::Include).size(), 1u);
            break;
        case CharacterPrefab::MeleeBot001:
        case CharacterPrefab::MeleeBot002: ExpectClips<ClipPlayer>(figure, {"Armature|ArmatureAction"}); break;
        case CharacterPrefab::MeleeBot00_Instanced:
            ExpectClips<Engine::InstancedAnimationComponent>(figure, {"Idle 01", "Charge Eye Beam Attack"});
            break;
        // Any character without a case of its own must have a state machine with these four clips,
        // and so must a newly added enumerator.
        default: ExpectClips<Engine::StateMachineAnimator>(figure, {"Idle", "Move", "Aim", "Recoil"}); break;
        }
    }
}

TEST_F(StoredArtTest, BarrelsEndWhereTheShotsAppear)
{
    for (const auto& [prefab, name] : Engine::EnumEntries<CharacterPrefab>)
    {
        const std::vector<Vector3> vertices = VerticesOf(prefab);
        const CharacterPrefabTemplate& record = *GetTemplate(prefab);
        for (const Vector3& muzzle : {record.ProjectileSpawnpoint, record.ProjectileSpawnpointSecondary})
        {
            // The rim of a mouth lies across the line of fire, so it may be further off sideways than along it.
            const auto isOnRim = [&](const Vector3& vertex) {
                // With a collider radius of 0.5, a vertex counts when it is less than 0.03 away
                // along z and less than 0.2 * 0.5 + 0.05 = 0.15 away in all.
                return std::abs(vertex.z - muzzle.z) < 0.03f &&
                       Distance(vertex, muzzle) < 0.2f * record.ColliderRadius + 0.05f;
            };
            // A spawn point of zero counts as not set and passes, so a character with a single
            // barrel needs no secondary one.
            EXPECT_TRUE(IsZero(muzzle) || std::ranges::any_of(vertices, isOnRim)) << name;
        }
    }
}

TEST_F(StoredArtTest, CharactersStandOnTheFloorFillTheirCollidersAndKeepToTheirBudget)
{
    for (const auto& [prefab, name] : Engine::EnumEntries<CharacterPrefab>)
    {
        SCOPED_TRACE(name);
        const CharacterPrefabTemplate& record = *GetTemplate(prefab);
        const std::vector<Vector3> vertices = VerticesOf(prefab);
        // The box grows from the first vertex and not from the origin, which would otherwise
        // always lie inside it and distort both the lowest point and the width. A figure without
        // vertices throws here.
        Engine::Bounds bounds{vertices.at(0), vertices.at(0)};
        for (const Vector3& vertex : vertices)
            bounds.Encapsulate(vertex);

        EXPECT_GT(bounds.Min.y, -0.05f);
        // A radius of 0.5 allows widths between 0.9 and 2.6. The lower limit is nine tenths of the
        // collider's diameter.
        EXPECT_GT(bounds.Size().x, record.ColliderRadius * 1.8f);
        EXPECT_LT(bounds.Size().x, record.ColliderRadius * 5.2f);
        const bool isSetPiece = record.IsBoss || prefab == CharacterPrefab::Hero001;
        // The set piece is asked about first, so a boss that is also marked as elite still gets
        // 3000 triangles and not 1200.
        EXPECT_LE(TrianglesOf(Stored("Characters", prefab)), isSetPiece ? 3000 : record.IsElite ? 1200 : 600);
    }
}

TEST_F(StoredArtTest, OnlyTelegraphsAndTheSpawnerWaitToBeStopped)
{
    for (const auto& [type, poolSize] : Config::ConfigObjectPools::ParticleEffects())
    {
        SCOPED_TRACE(EnumName(type));
        // Playing changes the particle system, so it is done on a copy and the template stays as
        // it was stored.
        ParticleSystem& effect = Engine::Instantiate(Stored("Effects", type)).RequireComponent<ParticleSystem>();
        effect.Play();
        effect.Simulate(0.05f);
        EXPECT_GT(effect.ParticleCount(), 0);

        // By now 1.55 seconds have been simulated. A one-shot effect must have died out by itself,
        // while the spawner and the telegraphs must still be alive.
        effect.Simulate(1.5f);
        EXPECT_EQ(effect.IsAlive(), type == EffectType::Spawner || EnumName(type).starts_with("Telegraph"));
        // After the stop an effect has another 1.5 seconds for its remaining particles to fade, so
        // a short tail is allowed but not an endless one.
        effect.Stop();
        effect.Simulate(1.5f);
        EXPECT_FALSE(effect.IsAlive());
    }
}

TEST_F(StoredArtTest, EveryShotPickUpAndBladeCanBeSeen)
{
    for (const auto& [type, poolSize] : Config::ConfigObjectPools::ProjectileViews())
    {
        SceneObject& shot = Stored("Projectiles", type);
        EXPECT_GT(TrianglesOf(shot), 0) << shot.Name();
        // A trail that the view does not know of is never cleared, and would span the arena on reuse.
        EXPECT_NE(shot.RequireComponent<View::ProjectileView>().TrailRenderer, nullptr) << shot.Name();
    }
    // More than two triangles are asked for, so a single flat quad does not pass as a collectible.
    for (const auto& [type, poolSize] : Config::ConfigObjectPools::CollectibleViews())
        EXPECT_GT(TrianglesOf(Stored("Collectibles", type)), 2) << EnumName(type);
    EXPECT_GT(TrianglesOf(Stored("AreaEffects", AreaEffectType::Sawblade)), 0);
}

TEST_F(StoredArtTest, WhatACharacterViewAddsIsWiredUp)
{
    for (const EffectType type : {EffectType::MuzzleFxHero, EffectType::MuzzleFxEnemy})
    {
        const auto& flash = Stored("Effects", type).RequireComponent<View::MuzzleFx>();
        EXPECT_TRUE(flash.Flash && flash.Glow);
        // The flash must be stored switched off by its own flag, whatever its parents are set to.
        EXPECT_FALSE(flash.Owner().IsActiveSelf());
    }
    using Engine::LoadTemplate;
    const auto& ground = LoadTemplate("Prefabs/Indicators/GroundIndicators").RequireComponent<View::GroundIndicators>();
    EXPECT_TRUE(ground.AimCone && ground.AimConeOverlayRenderer && ground.AimCircle && ground.SkillCone);
    EXPECT_TRUE(
        LoadTemplate("Prefabs/Indicators/TargetingIndicator").RequireComponent<View::TargetingIndicator>().Ring);
    EXPECT_GT(TrianglesOf(LoadTemplate("Prefabs/Indicators/PlayfieldEdgeIndicator")), 0);
    EXPECT_GT(TrianglesOf(LoadTemplate("Prefabs/Effects/Dropshadow")), 0);
}

} // namespace
