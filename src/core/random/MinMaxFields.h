#pragma once

#include "core/random/MinMax.h"
#include "engine/assets/Fields.h"

/// A stored range is [min, max], or one number for both.
template <>
struct Engine::FieldCodec<App::MinMax>
{
    static void Read(App::MinMax& value, const DataNode& node, const ReadContext&)
    {
        const auto ends = ReadAs<Vector2>(node);
        value = {ends.x, ends.y};
    }
};
