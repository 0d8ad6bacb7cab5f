#pragma once

#include "menus/hud/widgets/StatusIndicator.h"

namespace View
{

/// The pool of bars over characters. It grows when it must, and never shrinks.
class StatusIndicators final : public Component
{
public:
    /// Its copies go beside it.
    Handle<SceneObject> StatusIndicatorPrototype;

    /// Null when a recording run hides that team's bars.
    StatusIndicator* ReserveStatusIndicator(GameLogic::Character& character);
    /// Null when the character has none.
    StatusIndicator* GetIndicator(const GameLogic::Character& character) const;
    void ReleaseStatusIndicator(const GameLogic::Character& character) const;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    std::vector<StatusIndicator*> m_statusIndicators;
};

} // namespace View
