#pragma once

namespace GameLogic::CmdLevelUpItem
{

/// Takes the price and raises the item's level; an unknown uid does nothing. Ask ItemInstance::CanLevelUp first.
void Execute(int itemInstanceUid);

} // namespace GameLogic::CmdLevelUpItem
