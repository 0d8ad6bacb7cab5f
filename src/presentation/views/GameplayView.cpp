/*
 * Owns the views of a room's characters, projectiles, collectibles and area effects, and keeps
 * them in pools. Initialize sizes the pools and gives the characters already there their views;
 * SpawnView takes a view and attaches it to its subject, and DestroyView detaches effects and UI
 * from it before returning it. Update refreshes the targeting rings and offers the powerup
 * ceremony, both of which read the room, so it must run only between Initialize and Cleanup. The
 * remaining methods search or count the live views.
 */
#include "presentation/views/GameplayView.h"

#include "content/ConfigGameplay.h"
#include "content/ConfigObjectPools.h"
#include "content/StaticConfiguration.h"
#include "content/arena/DirectionUtils.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"
#include "gameplay/room/ActiveGameplay.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/effects/MuzzleFx.h"
#include "ui/layer/Binder.h"
#include "ui/layer/IndicatorResources.h"

namespace View
{

using GameLogic::CharacterPrefab;
using GameLogic::CollectibleType;

namespace
{

/// One view for every enemy that the room will ever send, and one for the hero.
App::OrderedDict<CharacterPrefab, int> CountModels(const GameLogic::ActiveGameplay& room)
{
    // The hero is counted from the start, so a room without rounds still gets his view.
    App::OrderedDict<CharacterPrefab, int> counts{{CharacterPrefab::Hero001, 1}};
    for (const GameLogic::RoundInstance& round : room.RoomInstance->Rounds)
    {
        for (const GameLogic::WaveInstance& wave : round.Waves)
        {
            for (const auto& spawn : wave.EnemySpawns)
            {
                const CharacterPrefab model =
                    room.StaticConfiguration->CharacterResources.GetEntry(spawn.CharacterId).Prefab;
                // Spawns add up by model and not by character id: three of one id and two of
                // another that share a model give 5.
                counts.Set(model, counts.GetOr(model) + 1);
            }
        }
    }
    return counts;
}

/// Keeps the nearest living, visible enemy of all the views that it is asked about.
class ClosestEnemySearch
{
public:
    explicit ClosestEnemySearch(std::span<CharacterView* const> views) : m_views(views) {}

    // The best distance is kept from call to call, so several calls find the enemy nearest to any
    // of the views given. The comparison is strict, so of two equally near enemies the first one
    // found stays.
    void LookAround(const CharacterView& from)
    {
        for (CharacterView* view : m_views)
        {
            // Read without a test, so each view searched must still be attached to its character.
            const GameLogic::Character& other = *view->Character();
            const float distance = Distance(view->GetTransform().Position(), from.GetTransform().Position());
            if (distance < m_distance && other.Team != from.Character()->Team && other.IsAlive() && view->IsVisible())
            {
                m_distance = distance;
                m_closest = view;
            }
        }
    }

    CharacterView* Closest() const { return m_closest; }

private:
    std::span<CharacterView* const> m_views;
    CharacterView* m_closest = nullptr;
    float m_distance = Engine::Infinity;
};

} // namespace

REGISTER_COMPONENT(GameplayView);

void GameplayView::Describe(Fields& fields)
{
    fields("GameplayCamera", GameplayCamera);
}

void GameplayView::Initialize(GameLogic::ActiveGameplay& room)
{
    m_room = &room;
    Owner().SetActive(true);

    // The pools must exist before the loop below, because SpawnView takes from them.
    m_characters.Create(GetTransform(), CountModels(room));
    m_projectiles.Create(GetTransform(), Config::ConfigObjectPools::ProjectileViews());
    m_collectibles.Create(GetTransform(), Config::ConfigObjectPools::CollectibleViews());
    m_areaEffects.Create(GetTransform(), Config::ConfigObjectPools::AreaEffectViews());
    for (Character* character : room.Characters)
        SpawnView(*character, false);

    GameplayCamera->Initialize(room.RoomInstance->CameraRotationY, room.GameplayBounds());
    if (App::Binder::RuntimeTweakables->PlayfieldEdgeIndicatorsEnabled)
        PlaceEdgeIndicators();
}

void GameplayView::Cleanup()
{
    // One body serves all four pools: the type of the view picks the DestroyView overload. The
    // loop ends only because each of those returns its view and so shortens the live list.
    const auto release = [this](auto& pool)
    {
        while (!pool.Live().empty())
            DestroyView(*pool.Live().back());
        pool.Destroy();
    };
    release(m_characters);
    release(m_projectiles);
    release(m_collectibles);
    release(m_areaEffects);
    // Update reads m_room without a test, so the object is made inactive before the pointer is
    // cleared.
    Owner().SetActive(false);
    m_room = nullptr;
}

void GameplayView::PlaceEdgeIndicators()
{
    const SceneObject& stored = Binder::IndicatorResources->PlayfieldEdgeIndicator();
    const auto& sides = GameLogic::DirectionUtils::CardinalDirections;
    // The strips are made once and kept, since Cleanup leaves them in place. Later rooms only move
    // and stretch them.
    while (m_edgeIndicators.size() < sides.size())
        m_edgeIndicators.push_back(&Engine::Instantiate(stored, &GetTransform()).GetTransform());

    // Extents are half sizes. With extents of 10 in x and 6 in z and a margin of 1, the reach is 9
    // by 5.
    const Vector3 reach =
        m_room->GameplayBounds().Extents() - App::Binder::RuntimeTweakables->PlayfieldEdgeIndicatorMargin;
    for (std::size_t side = 0; side < m_edgeIndicators.size(); ++side)
    {
        const Vector3 outward = GameLogic::DirectionUtils::GetForward(sides[side]);
        // A strip runs across its outward direction. With a reach of 9 by 5, one facing along z is
        // 18 long and stands 5 from the centre, and one facing along x is 10 long and stands 9
        // away.
        const float length = 2.0f * (outward.x == 0.0f ? reach.x : reach.z);
        m_edgeIndicators[side]->SetLocalPose(outward * reach, Engine::LookRotation(outward), {length, 1.0f, 1.0f});
    }
}

void GameplayView::Update()
{
    // Unscaled time keeps the rings up to date while the game's time is slowed or stopped.
    m_targetingIndicatorUpdateTimer -= Engine::Time::UnscaledDelta();
    if (m_targetingIndicatorUpdateTimer <= 0.0f)
    {
        m_targetingIndicatorUpdateTimer = 0.1f;
        RefreshTargetingRings();
    }
    TryTriggerPowerupCeremony();
}

void GameplayView::RefreshTargetingRings() const
{
    using enum TargetingIndicator::State;
    const Character* hero = m_room->MainHero;
    for (CharacterView* view : m_characters.Live())
    {
        // Without a hero every ring is hidden. Otherwise only his target shows one, red within the
        // weapon's reach and gray beyond it.
        if (!hero || hero->TargetCharacter != view->Character())
            view->SetTargetingState(Hidden);
        else
            view->SetTargetingState(hero->EquippedWeaponCanReachTargetCharacter(false) ? Red : Gray);
    }
}

void GameplayView::TryTriggerPowerupCeremony() const
{
    // A powerup that was in the air when the player gave up still arrives.
    const bool isLost = m_room->GameplayState == GameLogic::GameplayState::Defeat;
    // Waits until no collected powerup is still flying to the hero. Nothing here notes that the UI
    // was asked, so it is asked again on each update while the conditions hold.
    if (m_room->UnclaimedPowerups > 0 && !isLost && ActivePowerupPickupAnimations() == 0)
        TellUi(&IGameplayUi::TryOpenPowerupCeremony, m_room->CountActivePowerups(GameLogic::PowerupType::NONE) == 0);
}

CharacterView* GameplayView::GetCharacterView(const Character* character) const
{
    return m_characters.Find(character, &CharacterView::Character);
}

ProjectileView* GameplayView::GetProjectileView(const GameLogic::Projectile* projectile) const
{
    return m_projectiles.Find(projectile, &ProjectileView::Projectile);
}

CollectibleView* GameplayView::GetCollectibleView(const GameLogic::Collectible* collectible) const
{
    // A detached view reports a null collectible, so one that is flying to its collector is no
    // longer found by the collectible it came from.
    return m_collectibles.Find(collectible, &CollectibleView::Collectible);
}

AreaEffectView* GameplayView::GetAreaEffectView(const GameLogic::AreaEffect* areaEffect) const
{
    return m_areaEffects.Find(areaEffect, &AreaEffectView::AreaEffect);
}

int GameplayView::CountCharactersBeingAnimated() const
{
    return static_cast<int>(std::ranges::count_if(m_characters.Live(), &CharacterView::IsScaling));
}

int GameplayView::CountCollectiblesBeingSpawned(CollectibleType type) const
{
    const auto counts = [type](const CollectibleView* view)
    {
        // The detached test must come first, since the next one reads the collectible. NONE as the
        // type counts every kind.
        return !view->IsDetached() && view->Collectible()->IsAlive() && view->IsBeingSpawned() &&
               (type == CollectibleType::NONE || type == view->Type());
    };
    return static_cast<int>(std::ranges::count_if(m_collectibles.Live(), counts));
}

int GameplayView::ActivePowerupPickupAnimations() const
{
    // A powerup view without its collectible is one that has been picked up and has not yet been
    // returned to the pool.
    const auto counts = [](const CollectibleView* view)
    { return view->IsDetached() && view->Type() == CollectibleType::Powerup; };
    return static_cast<int>(std::ranges::count_if(m_collectibles.Live(), counts));
}

CharacterView* GameplayView::GetClosestVisibleEnemyView(const Character& character) const
{
    ClosestEnemySearch search(m_characters.Live());
    // A character without a live view leaves the search empty, and the result is null.
    if (const CharacterView* view = GetCharacterView(&character))
        search.LookAround(*view);
    return search.Closest();
}

CharacterView* GameplayView::GetClosestVisibleEnemyView(int friendlyTeam) const
{
    ClosestEnemySearch search(m_characters.Live());
    // Looks from each living member of the team, so the result is the enemy nearest to any of
    // them: if the closest are 5 away from one and 3 from another, the second is returned. It is
    // null when nobody on the team lives or no enemy can be seen.
    for (const CharacterView* view : m_characters.Live())
    {
        if (view->Character()->Team == friendlyTeam && view->Character()->IsAlive())
            search.LookAround(*view);
    }
    return search.Closest();
}

CharacterView& GameplayView::SpawnView(Character& character, bool animated)
{
    CharacterView& view = m_characters.Take(character.Template->Prefab);
    view.Owner().SetActive(true);
    // An animated view starts at half size and grows to full size on a curve that overshoots a
    // little before it settles.
    view.Scale(animated ? 0.5f : 1.0f);
    if (animated)
        view.Scale(1.0f, 0.4f, App::Easing::Function::OUT_BACK);
    view.Attach(character);
    // Paired with the release in DestroyView, which needs the same character.
    TellUi(&IGameplayUi::ReserveStatusIndicator, character);
    return view;
}

ProjectileView& GameplayView::SpawnView(const GameLogic::Projectile& projectile)
{
    ProjectileView& view = m_projectiles.Take(projectile.Type);
    view.Attach(projectile);
    view.Owner().SetActive(true);
    return view;
}

CollectibleView& GameplayView::SpawnView(const GameLogic::Collectible& collectible)
{
    CollectibleView& view = m_collectibles.Take(collectible.Type);
    // Attaching first sets the place and the timers, so the view does not become active with those
    // of its last use.
    view.Attach(collectible, *this);
    view.Owner().SetActive(true);
    return view;
}

AreaEffectView& GameplayView::SpawnView(const GameLogic::AreaEffect& areaEffect)
{
    AreaEffectView& view = m_areaEffects.Take(areaEffect.Type);
    view.Attach(areaEffect, *this);
    view.Owner().SetActive(true);
    // Must follow Attach, because it reads the radius from the attached area.
    view.ScaleIn(true, false);
    return view;
}

void GameplayView::DestroyView(CharacterView& view)
{
    // The camera must let go first, or it would follow a view that lies in the pool or already
    // shows another character.
    if (GameplayCamera->FollowTarget() == &view)
        GameplayCamera->SetFollowTarget(nullptr);
    view.OnDeath();
    TellUi(&IGameplayUi::ReleaseCharacterMarker, view);
    // Reads the view's character, so this has to happen before the view is returned.
    TellUi(&IGameplayUi::ReleaseStatusIndicator, *view.Character());
    Binder::EffectSystem->StopFollowEffects(view.GetTransform());
    // Effects on a muzzle follow the muzzle's own transform, so stopping those on the view does
    // not reach them.
    for (const MuzzleFx* muzzle : view.MuzzleFxs())
        Binder::EffectSystem->StopFollowEffects(muzzle->GetTransform());
    m_characters.Return(view);
}

void GameplayView::DestroyView(ProjectileView& view)
{
    Binder::EffectSystem->StopFollowEffects(view.GetTransform());
    m_projectiles.Return(view);
}

void GameplayView::DestroyView(CollectibleView& view)
{
    // CollectibleView also calls this itself at the end of its flight, when it is detached, so
    // nothing here may read the collectible.
    TellUi(&IGameplayUi::ReleaseCollectibleMarker, view);
    Binder::EffectSystem->StopFollowEffects(view.GetTransform());
    m_collectibles.Return(view);
}

void GameplayView::DestroyView(AreaEffectView& view)
{
    // Effects are stopped before the return, so they do not follow the view into its next use. A
    // view that scales out can arrive here from its own FinishScaling.
    Binder::EffectSystem->StopFollowEffects(view.GetTransform());
    m_areaEffects.Return(view);
}

} // namespace View
