/*
 * Turns written clips into tracks per piece and works out a piece's offset at a given fraction of
 * the clip. A set is filled clip by clip, so a clip can build on any that is already in it. Within
 * one clip the settings are read before the tracks, because a track's curve depends on the wrap
 * mode.
 */
#include "engine/animation/Clip.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

bool IsTrack(const DataNode& member)
{
    return member.Key().find('.') != std::string::npos;
}

void ReadSetting(Clip& clip, const DataNode& member)
{
    if (member.Key() == "Length")
        ReadValue(clip.Length, member);
    else if (member.Key() == "Wrap")
        ReadValue(clip.Wrap, member);
    else if (member.Key() == "Always")
        ReadValue(clip.Always, member);
    else if (member.Key() != "Like")
        member.Fail("expected Length, Wrap, Always, Like or a track such as \"Body.Pitch\"");
    if (clip.Length <= 0.0f)
        member.Fail("a clip must take some time");
}

void ReadTrack(Clip& clip, const DataNode& member)
{
    // The last dot splits the key, so a piece's name may hold dots: "Body.Arm.Pitch" is Pitch of
    // "Body.Arm", and ".Y" leaves the name empty.
    const std::size_t dot = member.Key().rfind('.');
    const std::string piece = member.Key().substr(0, dot);
    const std::optional<Channel> channel = ParseEnum<Channel>(std::string_view(member.Key()).substr(dot + 1));
    if (!channel)
        member.Fail("a track ends in X, Y, Z, Pitch, Yaw, Roll, Scale, ScaleX, ScaleY or ScaleZ");

    auto motion = std::ranges::find(clip.Motions, piece, &PieceMotion::Piece);
    if (motion == clip.Motions.end())
        motion = clip.Motions.insert(motion, {.Piece = piece, .Tracks = {}, .Source = &member});
    // A track copied through Like gives way to the clip's own one for the same channel, or a scale
    // would count twice.
    std::erase_if(motion->Tracks, [&](const PieceMotion::Track& track) { return track.Target == *channel; });
    motion->Tracks.push_back({*channel, Envelope::Read(member, clip.Wrap == WrapMode::Loop)});
}

Clip ReadClip(const DataNode& node, const ClipSet& earlier)
{
    Clip clip;
    if (const DataNode* like = node.Find("Like"))
    {
        const Clip* base = earlier.Find(like->AsString());
        if (!base)
            like->Fail(fmt::format("no clip \"{}\" is written before this one", like->AsString()));
        clip = *base;
    }
    // Comes after the copy, which would bring the base's name along.
    clip.Name = node.Key();
    for (const DataNode& member : node.Members())
    {
        if (!IsTrack(member))
            ReadSetting(clip, member);
    }
    for (const DataNode& member : node.Members())
    {
        if (IsTrack(member))
            ReadTrack(clip, member);
    }
    return clip;
}

} // namespace

PoseOffset PieceMotion::At(float fraction) const
{
    PoseOffset offset;
    Vector3 angles;
    for (const Track& track : Tracks)
    {
        const float value = track.Value.At(fraction);
        // Relies on Channel listing its members in threes: Roll is 5, and 5 % 3 is axis 2. Scale
        // is 9 and ignores the axis.
        const int axis = static_cast<int>(track.Target) % 3;
        if (track.Target <= Channel::Z)
            offset.Position[axis] = value;
        else if (track.Target <= Channel::Roll)
            angles[axis] = value;
        else if (track.Target <= Channel::ScaleZ)
            offset.Scale[axis] *= value;
        else
            offset.Scale *= value;
    }
    if (angles != Vector3())
        offset.Rotation = Euler(angles);
    return offset;
}

const Clip* ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : found->get();
}

void FieldCodec<ClipSet>::Read(ClipSet& value, const DataNode& node, const ReadContext&)
{
    if (node.IsString() && !Assets::Exists(node.AsString(), ".json"))
        node.Fail(fmt::format("there is no file of clips \"{}\"", node.AsString()));

    for (const DataNode& member : (node.IsString() ? Assets::LoadData(node.AsString()) : node).Members())
    {
        // The old clip is still in the set here, so a clip may be Like the one of the same name
        // that it is about to replace. A replacement keeps the old place in the order.
        auto clip = std::make_shared<const Clip>(ReadClip(member, value));
        if (const auto old = std::ranges::find(value.Clips, clip->Name, &Clip::Name); old != value.Clips.end())
            *old = std::move(clip);
        else
            value.Clips.push_back(std::move(clip));
    }
}

} // namespace Engine
