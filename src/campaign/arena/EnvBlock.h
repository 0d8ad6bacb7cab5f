#pragma once

#include "campaign/arena/Portal.h"

namespace GameLogic
{

/// A piece of scenery that stands on a marker and is in everyone's way.
class EnvBlock final : public Component
{
public:
    /// It keeps its own rotation, whatever its marker says.
    bool LockRotation = false;
    bool IsPortal = false;
    bool IsCorner = false;

    /// Of its boxes and its pivot, as stored: add its position to find it in the room.
    const Engine::Bounds& Bounds() const { return m_bounds; }
    void CalculateBounds();

    /// Null for an ordinary block.
    Portal* GetPortal() const { return Owner().GetComponent<Portal>(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { CalculateBounds(); }

    Engine::Bounds m_bounds;
};

} // namespace GameLogic
