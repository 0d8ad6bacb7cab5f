#pragma once

#include "core/Prelude.h"

namespace View
{

/// Leaves its object out by chance, so that copies of one template differ.
class MaybeDisableOnStart final : public Component
{
public:
    /// From 0 to 1.
    float DisableChance = 0.0f;

    void Describe(Fields& fields) override;

private:
    void Start() override;
};

} // namespace View
