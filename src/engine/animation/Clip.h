#pragma once

#include "engine/animation/Envelope.h"
#include "engine/math/Quaternion.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

enum class WrapMode
{
    /// Plays to its end and switches itself off.
    Once = 1,
    Loop = 2,
    PingPong = 4,
    /// Holds its last frame.
    ClampForever = 8,
};

/// How far a piece is from the way its template placed it.
struct PoseOffset
{
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1.0f};
};

enum class Channel
{
    X,
    Y,
    Z,
    Pitch,
    Yaw,
    Roll,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,
};

/// What one clip does to one rigid piece.
struct PieceMotion
{
    struct Track
    {
        Channel Target;
        Envelope Value;
    };

    /// The name of an object below the player's; empty for the player's own.
    std::string Piece;
    std::vector<Track> Tracks;
    const DataNode* Source = nullptr;

    PoseOffset At(float fraction) const;
};

/// A named movement of rigid pieces; docs/assets.md says how one is written.
struct Clip
{
    std::string Name;
    /// Seconds.
    float Length = 1.0f;
    WrapMode Wrap = WrapMode::Loop;
    /// Plays all the time, on top of whatever else does: a hover, a spinning rotor.
    bool Always = false;
    std::vector<PieceMotion> Motions;
};

/// Clips in the order they were written. Reading adds to the set and replaces clips of the same name; the value is
/// an object of clips or the resource path of a file that holds one.
struct ClipSet
{
    std::vector<std::shared_ptr<const Clip>> Clips;

    /// Null when there is none.
    const Clip* Find(std::string_view name) const;
};

template <>
struct FieldCodec<ClipSet>
{
    static void Read(ClipSet& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
