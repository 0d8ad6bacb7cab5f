#include "campaign/GameState.h"
#include "content/powerups/PowerupRequirements.h"

// Apart from the other requirements, because it alone looks at the profile.
namespace GameLogic::PowerupRequirements
{

namespace
{

class HasCharacterRequirement final : public IPowerupRequirement
{
public:
    explicit HasCharacterRequirement(std::string id) : m_id(std::move(id)) {}

    bool Test(const IActivePowerups&) const override
    {
        const auto& heroes = LoadedPlayer().Characters.Instances;
        return std::ranges::find(heroes, m_id, &CharacterInstance::CharacterId) != heroes.end();
    }

private:
    std::string m_id;
};

} // namespace

PowerupRequirement HasCharacter(std::string id)
{
    return std::make_shared<HasCharacterRequirement>(std::move(id));
}

} // namespace GameLogic::PowerupRequirements
