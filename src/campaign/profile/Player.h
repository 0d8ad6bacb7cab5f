#pragma once

#include "campaign/ads/Ads.h"
#include "campaign/heroes/CharacterInventory.h"
#include "campaign/profile/PlayerMetadata.h"
#include "campaign/resources/ResourceInventory.h"
#include "campaign/resources/RewardInventory.h"
#include "campaign/stage/Campaign.h"
#include "campaign/tutorials/Tutorials.h"
#include "core/data/Guid.h"
#include "core/math/MathUtil.h"

namespace GameLogic
{

/// The saved profile: everything that outlasts a run of the game. Anyone reads it; only commands change it.
/// The Members lists of this record and its parts are the file format, names and order both.
struct Player
{
    static constexpr std::string_view FullName = "GameLogic.Player";

    App::Guid Id;
    PlayerMetadata Metadata;
    GameLogic::Campaign Campaign;
    ResourceInventory Resources;
    RewardInventory Rewards;
    CharacterInventory Characters;
    GameLogic::Ads Ads;
    GameLogic::Tutorials Tutorials;

    /// The first is 1.
    int NewUid() { return Metadata.UidCounter = App::MathUtil::Increment(Metadata.UidCounter); }

    /// Looks up the templates, which are saved only as ids.
    void Inject(const Config::StaticConfiguration& config) { Characters.Inject(config); }

    void Members(auto&& member)
    {
        member("Id", Id);
        member("Metadata", Metadata);
        member("Campaign", Campaign);
        member("Resources", Resources);
        member("Rewards", Rewards);
        member("Characters", Characters);
        member("Ads", Ads);
        member("Tutorials", Tutorials);
    }
};

} // namespace GameLogic
