/*
 * Poses rigid pieces from several clips at once. Binding turns each clip into a state and each
 * transform it moves into a piece that keeps its rest pose. On a frame the fade shifts the
 * weights, the clocks advance, and sampling sums the weighted offsets, lays the clips that always
 * play on top and writes the result to the transforms. States refer to pieces by index, and the
 * current clip is a pointer into the states, so that list must not grow after binding.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

Transform& FindPiece(Transform& root, const PieceMotion& motion)
{
    Transform* piece = root.Find(motion.Piece.empty() ? "." : motion.Piece);
    if (!piece)
        piece = root.FindDescendant(motion.Piece);
    if (!piece)
        motion.Source->Fail(fmt::format("\"{}\" has no piece \"{}\"", root.Owner().Path(), motion.Piece));
    return *piece;
}

} // namespace

REGISTER_COMPONENT(ClipPlayer);

ClipState::ClipState(const Clip& clip)
    : Enabled(clip.Always), Weight(clip.Always ? 1.0f : 0.0f), Wrap(clip.Wrap), m_clip(&clip)
{
}

float ClipState::WrappedFraction() const
{
    if (Wrap == WrapMode::Loop)
        return Repeat(NormalizedTime(), 1.0f);
    return Wrap == WrapMode::PingPong ? PingPong(NormalizedTime(), 1.0f) : Clamp01(NormalizedTime());
}

void ClipPlayer::Piece::Add(const PoseOffset& offset, float weight)
{
    // A quaternion and its negative are the same turn, so each is flipped to the side of the sum,
    // or the two could cancel out. The first one meets a sum of zero, so Sign(0) must not be 0.
    const float sameSide = Sign(glm::dot(Blend.Rotation, offset.Rotation));
    Blend.Position += offset.Position * weight;
    Blend.Rotation += offset.Rotation * (weight * sameSide);
    Blend.Scale += offset.Scale * weight;
    BlendWeight += weight;
}

void ClipPlayer::Piece::Apply() const
{
    Target->SetLocalPose(Moves ? Rest.Position + Blend.Position : Target->LocalPosition(),
                         Turns ? Rest.Rotation * Blend.Rotation : Target->LocalRotation(),
                         Scales ? Rest.Scale * Blend.Scale : Target->LocalScale());
}

std::span<ClipState> ClipPlayer::Clips()
{
    if (m_states.empty())
        Bind();
    return m_states;
}

ClipState* ClipPlayer::FindClip(std::string_view name)
{
    const std::span<ClipState> states = Clips();
    const auto found = std::ranges::find(states, name, &ClipState::Name);
    return found == states.end() ? nullptr : &*found;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds)
{
    ClipState* state = FindClip(name);
    if (!state)
        return false;
    // A clip that was off may hold an old weight; one still playing keeps its own, so that the
    // fade does not jump.
    if (!state->Enabled)
        state->Weight = 0.0f;
    state->Enabled = true;
    state->Time = 0.0f;
    m_current = state;
    m_fadeLeft = seconds;
    // With no time left, AdvanceFade takes the whole step at once and does not divide by the zero.
    if (seconds <= 0.0f)
        AdvanceFade(0.0f);
    return true;
}

void ClipPlayer::Sample()
{
    float totalWeight = 0.0f;
    bool anyPlays = false;
    for (const ClipState& state : Clips())
    {
        if (!state.Enabled || state.Weight <= 0.0f)
            continue;
        anyPlays = true;
        totalWeight += state.PlaysAlways() ? 0.0f : state.Weight;
    }
    if (!anyPlays)
        return;

    BlendClips(totalWeight);
    for (const ClipState& state : m_states)
    {
        if (state.Enabled && state.PlaysAlways())
            LayOver(state);
    }
    for (const Piece& piece : m_pieces)
        piece.Apply();
}

void ClipPlayer::Animate(float seconds)
{
    if (m_fadeLeft > 0.0f)
        AdvanceFade(seconds);
    for (ClipState& state : m_states)
        state.Time += state.Enabled ? seconds * state.Speed : 0.0f;
    Sample();
    // Comes after sampling, so that a clip's last frame is still shown before it is switched off.
    for (ClipState& state : m_states)
    {
        if (state.Wrap == WrapMode::Once && state.Time >= state.Length())
            state.Enabled = false;
    }
}

void ClipPlayer::Describe(Fields& fields)
{
    fields("Clips", m_clips);
    fields("AutoPlay", m_autoPlay);
}

void ClipPlayer::OnTemplateLoaded()
{
    Bind();
    // OnEnable ignores the result of Play, so a wrong name has to be caught here.
    if (!m_autoPlay.empty() && !m_clips.Find(m_autoPlay))
        throw AssetError(fmt::format("{}: there is no clip \"{}\" to play", Owner().Path(), m_autoPlay));
}

void ClipPlayer::OnEnable()
{
    // Out of step, so that a crowd does not bob as one.
    for (ClipState& state : Clips())
    {
        if (state.PlaysAlways())
            state.SetNormalizedTime(AnimationSystem::CosmeticRandom().Value());
    }
    Play(m_autoPlay);
    GetSystem<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDisable()
{
    GetSystem<AnimationSystem>().Remove(*this);
}

void ClipPlayer::Rewind()
{
    m_current = nullptr;
    m_fadeLeft = 0.0f;
    // Clips that always play stay on, and come back on if they were switched off.
    for (ClipState& state : m_states)
        state.Enabled = state.PlaysAlways();
    for (Piece& piece : m_pieces)
    {
        piece.Blend = {};
        piece.Apply();
    }
}

void ClipPlayer::Bind()
{
    for (const auto& clip : m_clips.Clips)
    {
        ClipState& state = m_states.emplace_back(*clip);
        for (const PieceMotion& motion : clip->Motions)
            state.m_pieces.push_back(BindPiece(motion));
    }
}

std::size_t ClipPlayer::BindPiece(const PieceMotion& motion)
{
    Transform& target = FindPiece(GetTransform(), motion);
    // Clips that move the same transform share one piece, which lets them blend and keeps a single
    // rest pose.
    auto piece = std::ranges::find(m_pieces, &target, &Piece::Target);
    if (piece == m_pieces.end())
    {
        piece = m_pieces.emplace(piece);
        piece->Target = &target;
        piece->Rest = {target.LocalPosition(), target.LocalRotation(), target.LocalScale()};
    }
    for (const PieceMotion::Track& track : motion.Tracks)
    {
        piece->Moves |= track.Target <= Channel::Z;
        piece->Turns |= track.Target >= Channel::Pitch && track.Target <= Channel::Roll;
        piece->Scales |= track.Target >= Channel::ScaleX;
    }
    // An index, since the list may move its pieces in memory as it grows.
    return static_cast<std::size_t>(piece - m_pieces.begin());
}

void ClipPlayer::AdvanceFade(float seconds)
{
    const bool ends = seconds >= m_fadeLeft;
    // Dividing by the time left keeps the fade even: over 1 second in steps of 0.25, the shares
    // 1/4 and 1/3 take a weight from 0 to 0.25 and then to 0.5.
    const float share = ends ? 1.0f : seconds / m_fadeLeft;
    m_fadeLeft = ends ? 0.0f : m_fadeLeft - seconds;
    for (ClipState& state : m_states)
    {
        if (state.PlaysAlways())
            continue;
        state.Weight = Lerp(state.Weight, &state == m_current ? 1.0f : 0.0f, share);
        if (ends && &state != m_current)
            state.Enabled = false;
    }
}

void ClipPlayer::BlendClips(float totalWeight)
{
    for (Piece& piece : m_pieces)
    {
        // An empty sum, not a neutral pose: scale and rotation start at zero because weighted
        // values are added to them.
        piece.Blend = {.Position = {}, .Rotation = {0.0f, 0.0f, 0.0f, 0.0f}, .Scale = {}};
        piece.BlendWeight = 0.0f;
    }
    for (const ClipState& state : m_states)
    {
        if (!state.Enabled || state.Weight <= 0.0f || state.PlaysAlways())
            continue;
        const float fraction = state.WrappedFraction();
        // Weights of 1 and 1 become 0.5 each, while a lone 0.25 stays as it is.
        const float weight = state.Weight / std::max(totalWeight, 1.0f);
        for (std::size_t i = 0; i < state.m_pieces.size(); ++i)
            m_pieces[state.m_pieces[i]].Add(state.m_clip->Motions[i].At(fraction), weight);
    }
    for (Piece& piece : m_pieces)
    {
        // The rest pose fills the sum up to 1: 0.75 beside a lone weight of 0.25, and the full 1
        // for a piece that no weighted clip moves.
        piece.Add({}, 1.0f - piece.BlendWeight);
        piece.Blend.Rotation = glm::normalize(piece.Blend.Rotation);
    }
}

// Runs on the finished blend, so these offsets count in full and take no weight from the other
// clips.
void ClipPlayer::LayOver(const ClipState& state)
{
    const float fraction = state.WrappedFraction();
    for (std::size_t i = 0; i < state.m_pieces.size(); ++i)
    {
        const PoseOffset offset = state.m_clip->Motions[i].At(fraction);
        PoseOffset& blend = m_pieces[state.m_pieces[i]].Blend;
        blend.Position += offset.Position;
        blend.Rotation *= offset.Rotation;
        blend.Scale *= offset.Scale;
    }
}

} // namespace Engine
